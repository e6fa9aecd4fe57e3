// Kerbonix-plot: draws the output files of the menu programs as one SVG line chart,
// or an output of Kerbonix-batch as a line chart or a heat map.
#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "cli/one_line.h"
#include "cli/early_status.h"
#include "files/interrupt_cleanup.h"
#include "files/output_file.h"
#include "files/same_file.h"
#include "plot/chart.h"
#include "plot/command_line.h"
#include "plot/grid_file.h"
#include "plot/menu_output_file.h"
#include "plot/plot_error.h"
#include "plot/svg_chart.h"

namespace {

// Control runs from main, which parses the arguments, through plot, which turns exceptions into
// exit statuses, to chart_of, which chooses between grid files and menu files and returns the
// finished SVG text. The text is complete before write_output_file is called, so a failure in
// reading or drawing comes before that call. Messages go to standard error through report, the one
// about success included.
constexpr int usage_status = 2;
constexpr int failure_status = 1;

void report(const std::string& message) { std::cerr << kerbonix::cli::program_message("Kerbonix-plot", message); }

// The chart must not replace a file it is drawn from, under whatever name.
void refuse_input_as_output(const kerbonix::plot::PlotOptions& options) {
  for (const auto& input : options.input_files) {
    if (kerbonix::files::output_is_input(options.output_file, input)) {
      throw kerbonix::plot::PlotUsageError(options.output_file.string() +
                                           ": is a file to plot; -o names another file for the chart");
    }
  }
}

std::string chart_of(const kerbonix::plot::PlotOptions& options) {
  using namespace kerbonix::plot;
  refuse_input_as_output(options);
  const bool any_grid = std::any_of(options.input_files.begin(), options.input_files.end(), is_grid_file);
  if (any_grid) {
    if (!std::all_of(options.input_files.begin(), options.input_files.end(), is_grid_file)) {
      throw PlotUsageError(
          "the CSV and NetCDF files of Kerbonix-batch share a chart with each other only, not with "
          "the menu programs' files");
    }
    return render_grid_files(options.input_files, options.column, options.slice, options.title);
  }
  // From here on no input is a grid file, so a slice or a column has nothing to choose from and is
  // refused before a menu file is parsed.
  if (!options.slice.empty()) {
    throw PlotUsageError("--at picks a slice of a CSV or NetCDF grid; the menu programs' files have none");
  }
  if (options.column) {
    throw PlotUsageError("--column picks a value of a CSV or NetCDF grid; the menu programs' files have one");
  }
  std::vector<NamedMenuOutputFile> files;
  for (const auto& path : options.input_files) {
    files.push_back({path, read_menu_output_file(path)});
    if (files.back().content.dates_repeat) {
      report("warning: " + path.string() +
             ": dates repeat (the date column holds whole thousands of years), so the curve shows steps");
    }
  }
  Chart chart = build_chart(files);
  // The title given on the command line replaces the one from build_chart, both above the plot and
  // as the document's title, because render_svg takes both from chart.title.
  if (options.title) chart.title = *options.title;
  return render_svg(chart);
}

int plot(const kerbonix::plot::PlotOptions& options) {
  using namespace kerbonix::plot;
  try {
    kerbonix::files::write_output_file(options.output_file, chart_of(options));
  } catch (const PlotUsageError& error) {
    // This handler has to come before the one for std::runtime_error, a base of PlotUsageError; in
    // the other order a usage failure would return 1 instead of 2.
    report(error.what());
    return usage_status;
  } catch (const std::runtime_error& error) {  // PlotError, FileError
    report(error.what());
    return failure_status;
  }
  report("wrote " + options.output_file.string());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kerbonix::plot;
  kerbonix::files::remove_unfinished_files_on_signals();
  const ParsedCommandLine parsed = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto status = kerbonix::cli::early_status(parsed, report, failure_status, usage_status)) return *status;
  // std::get throws std::bad_variant_access unless parsed holds PlotOptions, so early_status has
  // to return a status for every other outcome.
  return plot(std::get<PlotOptions>(parsed));
}
