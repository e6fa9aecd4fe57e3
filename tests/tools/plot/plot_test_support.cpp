// What the plotter tests share: output file lines formatted as the insolation programs do,
// and the plotting program and python3 run as child processes.
#include "tests/tools/plot/plot_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace kerbonix::plot::testing {

// Builds input lines with the column widths of the insolation programs and runs the plotting
// program and python3 as child processes. Tests join the formatted lines with crlf_lines, write
// them to a file and pass its path to run_plot_program.
std::string crlf_lines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::string data_line(double kyr, double value) {
  char text[64];
  // With no decimals printf leaves out the point, so it is added by hand: nine columns and a point
  // make F10.0.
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

std::filesystem::path plot_program() { return KERBONIX_PLOT_EXECUTABLE; }

kerbonix::testing::ChildOutcome run_plot_program(const std::vector<std::string>& arguments) {
  return kerbonix::testing::run_child({.program = plot_program(), .arguments = arguments});
}

bool is_well_formed_xml(const std::filesystem::path& path) {
  const std::string python = KERBONIX_PYTHON;
  // CMake marks a failed search with NOTFOUND. The test then fails instead of passing unchecked.
  if (python.empty() || python.ends_with("NOTFOUND")) {
    ADD_FAILURE() << "python3 is needed to check the SVG";
    return false;
  }
  // The path travels as an argument, so it needs no quoting inside the script; a parse error ends
  // python3 with a non-zero status.
  const std::vector<std::string> arguments = {"-c", "import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])",
                                              path.string()};
  return kerbonix::testing::run_child({.program = python, .arguments = arguments}).status == 0;
}

}  // namespace kerbonix::plot::testing
