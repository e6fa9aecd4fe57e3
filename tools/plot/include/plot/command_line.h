// The options of the plotting program and their parsing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line_outcome.h"
#include "plot/grid_view.h"

namespace kerbonix::plot {

struct PlotOptions {
  std::vector<std::filesystem::path> input_files;
  std::filesystem::path output_file;  // given by -o, or beside the first input file
  std::vector<AxisChoice> slice;      // --at AXIS=VALUE, in their order
  std::optional<std::string> column;  // --column NAME
  std::optional<std::string> title;   // --title TEXT
};

// What --help or --version prints; a command line that cannot run, in one line that
// ends by pointing to --help.
using cli::InformationRequest;
using cli::UsageError;

using ParsedCommandLine = std::variant<PlotOptions, InformationRequest, UsageError>;

// The arguments after the program name.
ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments);

// The chart path used without -o: the input's extension replaced by ".svg",
// or ".svg" appended when it has none.
std::filesystem::path default_chart_path(const std::filesystem::path& input_file);

// "Kerbonix-plot" and the version, the line printed for --version.
std::string version_text();

}  // namespace kerbonix::plot
