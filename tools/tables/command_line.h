// The options of the table generator and their parsing.
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace kerbonix::tables {

struct GeneratorOptions {
  std::filesystem::path coefficients_directory;
  std::filesystem::path output_directory;
  double span_kyr = 1000.0;
  double step_kyr = 1.0;
};

struct HelpRequest {};

struct UsageError {
  std::string message;
};

using ParsedCommandLine = std::variant<GeneratorOptions, HelpRequest, UsageError>;

// The arguments after the program name.
ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments);

// The text printed for --help and after a usage error.
std::string usage_text();

}  // namespace kerbonix::tables
