// The chart drawn as a standalone SVG document in UTF-8.
#pragma once

#include <string>

#include "plot/chart.h"

namespace kerbonix::plot {

// The SVG document of a chart that has at least one point.
std::string render_svg(const Chart& chart);

}  // namespace kerbonix::plot
