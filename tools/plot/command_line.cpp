// Input files and options may come in any order; "--" ends the options so that a
// file name may begin with "-".
#include "plot/command_line.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace kerbonix::plot {
namespace {

// "date=-21" as an axis and a value, or the usage error it makes.
std::variant<AxisChoice, UsageError> axis_choice(const std::string& text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) return UsageError{"--at needs AXIS=VALUE, such as --at date=-21"};
  const std::string axis = text.substr(0, equals);
  const std::optional<GridAxis> kind = grid_axis_named(axis);
  if (!kind) {
    return UsageError{"--at " + text + ": no axis " + axis +
                      " (the axes: date, latitude, true_longitude, mean_longitude, month)"};
  }
  const char* first = text.data() + equals + 1;
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  double value = 0;
  const auto result = std::from_chars(first, last, value);
  if (first == last || result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) {
    return UsageError{"--at " + text + ": " + text.substr(equals + 1) + " is not a number"};
  }
  return AxisChoice{*kind, value};
}

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments) {
  PlotOptions options;
  std::optional<std::filesystem::path> output_file;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options_ended || argument == "-" || argument.empty() || argument.front() != '-') {
      options.input_files.emplace_back(argument);
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument == "-h" || argument == "--help") {
      return HelpRequest{};
    } else if (argument == "--version") {
      return VersionRequest{};
    } else if (argument == "--at") {
      if (i + 1 == arguments.size()) return UsageError{"--at needs AXIS=VALUE, such as --at date=-21"};
      auto choice = axis_choice(arguments[++i]);
      if (auto* error = std::get_if<UsageError>(&choice)) return *error;
      options.slice.push_back(std::get<AxisChoice>(choice));
    } else if (argument == "--title") {
      if (options.title) return UsageError{"--title given more than once"};
      if (i + 1 == arguments.size()) return UsageError{"--title needs the text of the title"};
      options.title = arguments[++i];
    } else if (argument == "-o") {
      if (output_file) return UsageError{"-o given more than once"};
      if (i + 1 == arguments.size() || arguments[i + 1].empty()) return UsageError{"-o needs the path of the chart"};
      output_file = arguments[++i];
    } else {
      return UsageError{"unknown option " + argument};
    }
  }
  if (options.input_files.empty()) return UsageError{"no file to plot"};
  for (const std::filesystem::path& input : options.input_files) {
    if (input.empty()) return UsageError{"an empty file name"};
  }
  options.output_file = output_file ? *output_file : default_chart_path(options.input_files.front());
  return options;
}

std::filesystem::path default_chart_path(const std::filesystem::path& input_file) {
  std::filesystem::path chart = input_file;
  return chart.replace_extension(".svg");
}

std::string usage_text() {
  return "Usage: Kerbonix-plot FILE... [-o CHART.svg] [--title TEXT]\n"
         "       Kerbonix-plot GRID.csv|GRID.nc [--at AXIS=VALUE]... [-o CHART.svg] [--title TEXT]\n"
         "Draws the insolation series of one or more output files of Kerbonix or\n"
         "Kerbonix-bare as an SVG line chart, one colour per file; or an output of\n"
         "Kerbonix-batch: a line chart for a series, a heat map for a grid of two axes.\n"
         "  -o CHART.svg      write the chart there (default: FILE with the extension .svg)\n"
         "  --at AXIS=VALUE   keep only that value of an axis of the grid (date, latitude,\n"
         "                    true_longitude, mean_longitude, month); a grid of more than\n"
         "                    two axes needs it, such as --at date=-21\n"
         "  --title TEXT      the chart's title instead of the one made from the file\n"
         "  -h, --help        show this text\n"
         "  --version         show the program's version\n";
}

std::string version_text() { return std::string("Kerbonix-plot ") + KERBONIX_VERSION; }

}  // namespace kerbonix::plot
