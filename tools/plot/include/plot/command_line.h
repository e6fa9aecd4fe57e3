// The options of the plotting program and their parsing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plot/grid_view.h"

namespace kerbonix::plot {

struct PlotOptions {
  std::vector<std::filesystem::path> input_files;
  std::filesystem::path output_file;  // given by -o, or beside the first input file
  std::vector<AxisChoice> slice;      // --at AXIS=VALUE, in their order
  std::optional<std::string> title;   // --title TEXT
};

struct HelpRequest {};

struct VersionRequest {};

struct UsageError {
  std::string message;
};

using ParsedCommandLine = std::variant<PlotOptions, HelpRequest, VersionRequest, UsageError>;

// The arguments after the program name.
ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments);

// The chart path used without -o: the input's extension replaced by ".svg",
// or ".svg" appended when it has none.
std::filesystem::path default_chart_path(const std::filesystem::path& input_file);

// The text printed for --help and after a usage error.
std::string usage_text();

// "Kerbonix-plot" and the version, the line printed for --version.
std::string version_text();

}  // namespace kerbonix::plot
