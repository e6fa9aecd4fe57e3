// Fixture helpers; the plotting program runs through the shell, with every
// argument quoted.
#include "tests/tools/plot/plot_test_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace kerbonix::plot::testing {
namespace {

std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int exit_status(int system_result) { return WIFEXITED(system_result) ? WEXITSTATUS(system_result) : -1; }

}  // namespace

std::string crlf_lines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::string data_line(double kyr, double value) {
  char text[64];
  std::snprintf(text, sizeof text, " %9.0f.%20.2f", kyr, value);
  return text;
}

std::string number_line(double latitude, double second) {
  char text[64];
  std::snprintf(text, sizeof text, "%9.0f.     %14.0f.", latitude, second);
  return text;
}

std::string bare_line(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%20.2f", value);
  return text;
}

std::vector<std::string> true_longitude_header() {
  return {true_longitude_heading, number_line(65, 90), column_heading};
}

ScratchDirectory::ScratchDirectory() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("kerbonix-plot-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDirectory::write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path path = file(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::vector<std::string> ScratchDirectory::entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

ProgramRun run_plot_program(const std::vector<std::string>& arguments) {
  const ScratchDirectory capture;
  const std::filesystem::path error_file = capture.file("stderr.txt");
  std::string command = shell_quoted(KERBONIX_PLOT_EXECUTABLE);
  for (const std::string& argument : arguments) command += " " + shell_quoted(argument);
  command += " >/dev/null 2>" + shell_quoted(error_file.string());
  const int status = exit_status(std::system(command.c_str()));
  return {status, read_bytes(error_file)};
}

bool is_well_formed_xml(const std::filesystem::path& path) {
  const std::string python = KERBONIX_PYTHON;
  if (python.empty() || python.ends_with("NOTFOUND")) {
    ADD_FAILURE() << "python3 is needed to check the SVG";
    return false;
  }
  const std::string command = shell_quoted(python) +
                              " -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' " +
                              shell_quoted(path.string()) + " 2>/dev/null";
  return exit_status(std::system(command.c_str())) == 0;
}

}  // namespace kerbonix::plot::testing
