// The chart drawn as a standalone SVG document in UTF-8.
#pragma once

#include <string>

#include "tools/plot/chart.h"

namespace kerbonix::plot {

// The plot area is this many pixels wide; series are decimated to it.
inline constexpr int plot_width_px = 840;

// The SVG document of a chart that has at least one finite point.
std::string render_svg(const Chart& chart);

}  // namespace kerbonix::plot
