// The scales span the smallest and largest values of all series together;
// the time axis ends where the data end, the insolation axis on whole ticks.
#include "plot/plot_frame.h"

#include <algorithm>
#include <limits>

namespace kerbonix::plot {
namespace {

constexpr int x_tick_target = 10;
constexpr int y_tick_target = 8;

}  // namespace

PlotFrame frame_for(const Chart& chart) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  double x_min = infinity, x_max = -infinity, y_min = infinity, y_max = -infinity;
  for (const ChartSeries& series : chart.series) {
    for (const PointRun& run : series.runs) {
      for (const Point& point : run) {
        x_min = std::min(x_min, point.x);
        x_max = std::max(x_max, point.x);
        y_min = std::min(y_min, point.y);
        y_max = std::max(y_max, point.y);
      }
    }
  }
  return {chart.x_axis ? axis_scale(*chart.x_axis, x_min, x_max, x_tick_target)
                       : nice_scale(x_min, x_max, x_tick_target, AxisBounds::data),
          nice_scale(y_min, y_max, y_tick_target, AxisBounds::round_ticks)};
}

}  // namespace kerbonix::plot
