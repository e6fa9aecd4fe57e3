// The command line of the batch program, parsed with CLI11: the options as typed,
// before any of them is checked against the others or any file is read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line_outcome.h"
#include "output_format/grid_files.h"
#include "quantities/settings.h"

namespace kerbonix::batch {

struct CommandLine {
  std::string quantity;
  std::optional<std::string> latitude;
  std::optional<std::string> longitude;
  std::optional<std::string> month;
  std::optional<std::string> day;
  std::optional<std::string> hour;
  std::optional<std::string> time;
  std::optional<std::string> east_longitude;
  std::array<std::optional<std::string>, setting_count> settings;  // by Setting
  std::optional<std::string> dates;
  std::optional<std::string> par;
  std::optional<std::string> solution;
  std::optional<std::string> coefficients;
  std::optional<std::string> orbit;
  std::optional<std::string> solar_constant;
  std::optional<std::string> tolerance;
  bool interpolate = false;
  std::optional<std::string> format;
  std::optional<std::string> output;
  std::optional<unsigned> threads;
  std::optional<int> deflate;  // 1 to 9
  bool float32 = false;
  // The command line as the files record it: without --threads and -o, which change
  // nothing in them, so that their bytes are the same for any number of threads.
  std::string history;
};

// The option that gives the values of an axis; the two longitudes share --longitude.
struct AxisOption {
  GridAxis axis;
  std::string_view option;
  std::optional<std::string> CommandLine::*text;  // null for the axis of a setting
};

const AxisOption& axis_option(GridAxis axis);

// The option of a setting: --from for from.
std::string setting_option(Setting setting);

// The arguments after the program's name. Throws BatchError (usage) for a command line
// that CLI11 does not accept.
std::variant<CommandLine, cli::InformationRequest> parse_command_line(const std::vector<std::string>& arguments);

}  // namespace kerbonix::batch
