// Runs the generator through the shell, with its standard error captured in a
// file of the test's temporary directory.
#include "tests/tools/table_test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace kerbonix::tables::testing {
namespace {

std::string shell_quoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kerbonix-tables-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

GeneratorRun run_generator(const std::vector<std::string>& arguments) {
  const TemporaryDirectory capture;
  const auto error_file = capture.path() / "stderr.txt";
  std::string command = shell_quoted(KERBONIX_TABLES_EXECUTABLE);
  for (const auto& argument : arguments) command += " " + shell_quoted(argument);
  command += " >/dev/null 2>" + shell_quoted(error_file.string());
  const int status = std::system(command.c_str());
  GeneratorRun run;
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.standard_error = read_file(error_file);
  return run;
}

std::filesystem::path bundled_coefficients_directory() {
  return std::filesystem::path(KERBONIX_DATA_DIRECTORY) / "berger1978";
}

std::filesystem::path default_tables_directory() { return std::filesystem::path(KERBONIX_DATA_DIRECTORY) / "default"; }

std::string read_file(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

TableRows read_table(const std::filesystem::path& path) {
  const std::string text = read_file(path);
  EXPECT_FALSE(text.empty()) << path;
  EXPECT_TRUE(text.empty() || text.back() == '\n') << path << " does not end with LF";
  TableRows rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<double> row;
    std::istringstream tokens(line);
    std::string token;
    while (tokens >> token) {
      double value = 0.0;
      const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
      EXPECT_TRUE(result.ec == std::errc{} && result.ptr == token.data() + token.size())
          << path << " line " << rows.size() + 1 << ": \"" << token << "\" is not a number";
      row.push_back(value);
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace kerbonix::tables::testing
