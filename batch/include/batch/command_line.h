// The command line of the batch program, parsed with CLI11: the options as typed,
// before any of them is checked against the others or any file is read.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kerbonix::batch {

struct CommandLine {
  std::string quantity;
  std::optional<std::string> latitude;
  std::optional<std::string> longitude;
  std::optional<std::string> month;
  std::optional<std::string> from;  // integrated: true longitudes of the interval
  std::optional<std::string> to;
  std::optional<std::string> level;  // threshold
  std::optional<std::string> dates;
  std::optional<std::string> par;
  std::optional<std::string> solution;
  std::optional<std::string> coefficients;
  std::optional<std::string> orbit;
  std::optional<std::string> solar_constant;
  bool interpolate = false;
  std::string format = "csv";
  std::optional<std::string> output;
  std::optional<unsigned> threads;
};

// What --help and --version print on standard output.
struct InformationRequest {
  std::string text;
};

// The arguments after the program's name. Throws BatchError (usage) for a command line
// that CLI11 does not accept.
std::variant<CommandLine, InformationRequest> parse_command_line(const std::vector<std::string>& arguments);

}  // namespace kerbonix::batch
