// A series is labelled by its run description; bare files, and runs that
// two files share, are told apart by the file name.
#include "plot/chart.h"

#include <algorithm>

#include "plot/plot_error.h"

namespace kerbonix::plot {
namespace {

// Turns the parsed output files into one chart with one series per file, in the order given.
// build_chart first makes sure that all files share a layout, since that decides what the x axis
// means, then derives the title and the labels from the run descriptions. The list must hold at
// least one file, because layout and title start from its front.
constexpr const char* time_axis_label = "Time (thousands of years)";
constexpr const char* line_axis_label = "Line number in the file (no dates in a bare output file)";
constexpr const char* insolation_axis_label = "Insolation (W/m²)";
constexpr const char* generic_title = "Insolation";

// The file being labelled is itself in the list and counts once, so only a count above 1 means a
// repeat.
bool descriptions_repeat(const std::vector<NamedMenuOutputFile>& files, const std::string& description) {
  return std::count_if(files.begin(), files.end(),
                       [&](const NamedMenuOutputFile& file) { return file.content.description == description; }) > 1;
}

// Two files described as "Run A" become "Run A (a.txt)" and "Run A (b.txt)"; a description that
// occurs once stands alone.
std::string series_label(const std::vector<NamedMenuOutputFile>& files, const NamedMenuOutputFile& file) {
  const std::string file_name = file.path.filename().string();
  const std::string& description = file.content.description;
  if (description.empty()) return file_name;
  if (descriptions_repeat(files, description)) return description + " (" + file_name + ")";
  return description;
}

// A description is used only if every file has the same one, so a single file with a description
// gives the chart its title. Differing or empty descriptions give the generic title.
std::string chart_title(const std::vector<NamedMenuOutputFile>& files) {
  const std::string& first = files.front().content.description;
  const bool shared = std::all_of(files.begin(), files.end(),
                                  [&](const NamedMenuOutputFile& file) { return file.content.description == first; });
  return shared && !first.empty() ? first : generic_title;
}

}  // namespace

Chart build_chart(const std::vector<NamedMenuOutputFile>& files) {
  const Layout layout = files.front().content.layout;
  for (const NamedMenuOutputFile& file : files) {
    // Headed files have dates and bare ones only line numbers, which cannot share an x axis. The
    // message names the first file and the first that differs from it.
    if (file.content.layout != layout) {
      throw PlotError("cannot plot bare and headed output files on one chart (" + files.front().path.string() +
                      " and " + file.path.string() + ")");
    }
  }
  Chart chart;
  chart.title = chart_title(files);
  chart.x_label = layout == Layout::headed ? time_axis_label : line_axis_label;
  chart.y_label = insolation_axis_label;
  for (const NamedMenuOutputFile& file : files) {
    chart.series.push_back({series_label(files, file), split_into_runs(file.content.samples),
                            file.content.too_wide_count, missing_ends(file.content.samples)});
  }
  return chart;
}

}  // namespace kerbonix::plot
