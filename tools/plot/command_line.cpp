// Input files and "-o PATH" may come in any order; "--" ends the options so
// that a file name may begin with "-".
#include "tools/plot/command_line.h"

#include <optional>

namespace kerbonix::plot {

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
  return "Usage: Kerbonix-plot FILE... [-o CHART.svg]\n"
         "Draws the insolation series of one or more output files of Kerbonix or\n"
         "Kerbonix-bare as an SVG line chart, one colour per file.\n"
         "  -o CHART.svg  write the chart there (default: FILE with the extension .svg)\n"
         "  -h, --help    show this text\n";
}

}  // namespace kerbonix::plot
