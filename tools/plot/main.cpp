// Kerbonix-plot: draws the output files of the insolation programs as one
// SVG line chart.
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/plot/chart.h"
#include "tools/plot/chart_file.h"
#include "tools/plot/command_line.h"
#include "tools/plot/output_file.h"
#include "tools/plot/plot_error.h"
#include "tools/plot/svg_chart.h"

namespace {

constexpr int usage_status = 2;
constexpr int failure_status = 1;

int plot(const kerbonix::plot::PlotOptions& options) {
  using namespace kerbonix::plot;
  try {
    std::vector<NamedOutputFile> files;
    for (const auto& path : options.input_files) {
      files.push_back({path, read_output_file(path)});
      if (files.back().content.dates_repeat) {
        std::cerr << "Kerbonix-plot: warning: " << path.string()
                  << ": dates repeat (the date column holds whole thousands of years), so the curve shows steps\n";
      }
    }
    write_chart_file(options.output_file, render_svg(build_chart(files)));
  } catch (const PlotError& error) {
    std::cerr << "Kerbonix-plot: " << error.what() << '\n';
    return failure_status;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kerbonix::plot;
  const ParsedCommandLine parsed = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (std::holds_alternative<HelpRequest>(parsed)) {
    std::cout << usage_text();
    return 0;
  }
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    std::cerr << "Kerbonix-plot: " << error->message << '\n' << usage_text();
    return usage_status;
  }
  return plot(std::get<PlotOptions>(parsed));
}
