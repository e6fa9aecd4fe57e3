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
  std::optional<std::string> column;  // --column NAME
  std::optional<std::string> title;   // --title TEXT
};

// What --help or --version prints.
struct InformationRequest {
  std::string text;
};

// A command line that cannot run: one line that ends by pointing to --help.
struct UsageError {
  std::string message;
};

using ParsedCommandLine = std::variant<PlotOptions, InformationRequest, UsageError>;

// The arguments after the program name.
ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments);

// The chart path used without -o: the input's extension replaced by ".svg",
// or ".svg" appended when it has none.
std::filesystem::path default_chart_path(const std::filesystem::path& input_file);

// "Kerbonix-plot" and the version, the line printed for --version.
std::string version_text();

}  // namespace kerbonix::plot
