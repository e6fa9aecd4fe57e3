// One series, titled by the grid; missing values break the line as in the menu files.
#include "plot/grid_chart.h"

#include "plot/grid_title.h"

namespace kerbonix::plot {

Chart series_chart(const GridView& view, const GridSeries& series) {
  std::vector<Sample> samples;
  samples.reserve(series.xs.size());
  for (std::size_t i = 0; i < series.xs.size(); ++i) samples.push_back({series.xs[i], series.values[i]});
  Chart chart;
  chart.title = grid_title(view);
  chart.x_label = axis_title(series.x);
  chart.y_label = quantity_title(view.quantity);
  chart.series.push_back({chart.title, split_into_runs(samples), 0, missing_ends(samples)});
  chart.x_axis = series.x;
  return chart;
}

}  // namespace kerbonix::plot
