// What one chart shows: its title, axis labels and one labelled series per
// output file, built from the files named on the command line.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "plot/grid_axis.h"
#include "plot/menu_output_file.h"
#include "plot/series.h"

namespace kerbonix::plot {

struct ChartSeries {
  std::string label;  // UTF-8
  std::vector<PointRun> runs;
  std::size_t too_wide_count = 0;
  MissingEnds missing = {};  // noted under the chart, since the axis does not show them
};

struct Chart {
  std::string title;  // UTF-8
  std::string x_label;
  std::string y_label;
  std::vector<ChartSeries> series;
  std::optional<GridAxis> x_axis = std::nullopt;  // a grid's axis: the ticks read as its values
};

struct NamedMenuOutputFile {
  std::filesystem::path path;
  MenuOutputFile content;
};

// The chart of the files, in their order; throws PlotError when headed and
// bare files are mixed, since their horizontal axes differ.
Chart build_chart(const std::vector<NamedMenuOutputFile>& files);

}  // namespace kerbonix::plot
