// A heat map drawn as a standalone SVG document in UTF-8: the cells, the contour lines,
// labelled axes and a colour bar.
#pragma once

#include <string>

#include "plot/heat_map.h"

namespace kerbonix::plot {

// The plot area that the cells fill, in pixels: the columns and rows to merge down to.
inline constexpr int heat_map_columns = 720;
inline constexpr int heat_map_rows = 400;

std::string render_heat_map_svg(const HeatMap& map);

}  // namespace kerbonix::plot
