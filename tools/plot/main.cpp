// Kerbonix-plot: draws the output files of the menu programs as one SVG line chart,
// or an output of Kerbonix-batch as a line chart or a heat map.
#include <algorithm>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "plot/chart.h"
#include "plot/chart_file.h"
#include "plot/command_line.h"
#include "plot/grid_file.h"
#include "plot/output_file.h"
#include "plot/plot_error.h"
#include "plot/svg_chart.h"

namespace {

constexpr int usage_status = 2;
constexpr int failure_status = 1;

std::string chart_of(const kerbonix::plot::PlotOptions& options) {
  using namespace kerbonix::plot;
  const bool any_grid = std::any_of(options.input_files.begin(), options.input_files.end(), is_grid_file);
  if (any_grid) {
    if (options.input_files.size() > 1) {
      throw PlotUsageError("a CSV or NetCDF file of Kerbonix-batch is drawn alone, not with other files");
    }
    return render_grid_file(options.input_files.front(), options.slice, options.title);
  }
  if (!options.slice.empty()) {
    throw PlotUsageError("--at picks a slice of a CSV or NetCDF grid; the menu programs' files have none");
  }
  std::vector<NamedOutputFile> files;
  for (const auto& path : options.input_files) {
    files.push_back({path, read_output_file(path)});
    if (files.back().content.dates_repeat) {
      std::cerr << "Kerbonix-plot: warning: " << path.string()
                << ": dates repeat (the date column holds whole thousands of years), so the curve shows steps\n";
    }
  }
  Chart chart = build_chart(files);
  if (options.title) chart.title = *options.title;
  return render_svg(chart);
}

int plot(const kerbonix::plot::PlotOptions& options) {
  using namespace kerbonix::plot;
  try {
    write_chart_file(options.output_file, chart_of(options));
  } catch (const PlotUsageError& error) {
    std::cerr << "Kerbonix-plot: " << error.what() << '\n';
    return usage_status;
  } catch (const PlotError& error) {
    std::cerr << "Kerbonix-plot: " << error.what() << '\n';
    return failure_status;
  }
  std::cerr << "Kerbonix-plot: wrote " << options.output_file.string() << '\n';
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
  if (std::holds_alternative<VersionRequest>(parsed)) {
    std::cout << version_text() << '\n';
    return 0;
  }
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    std::cerr << "Kerbonix-plot: " << error->message << '\n' << usage_text();
    return usage_status;
  }
  return plot(std::get<PlotOptions>(parsed));
}
