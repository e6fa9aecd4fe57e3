// The geometry of the chart image and the mapping from data values to pixel
// positions in its plot area.
#pragma once

#include "plot/chart.h"
#include "plot/nice_ticks.h"

namespace kerbonix::plot {

inline constexpr int image_width = 960;
inline constexpr int plot_left = 90;
inline constexpr int plot_width = 840;  // series are decimated to this many pixel columns
inline constexpr int plot_right = plot_left + plot_width;
inline constexpr int plot_top = 50;
inline constexpr int plot_height = 400;
inline constexpr int plot_bottom = plot_top + plot_height;

struct PlotFrame {
  AxisScale x;
  AxisScale y;

  double pixel_x(double value) const { return plot_left + (value - x.low) / (x.high - x.low) * plot_width; }
  double pixel_y(double value) const { return plot_bottom - (value - y.low) / (y.high - y.low) * plot_height; }
};

// Axis scales with round ticks that hold every point of the chart, which
// must have at least one.
PlotFrame frame_for(const Chart& chart);

}  // namespace kerbonix::plot
