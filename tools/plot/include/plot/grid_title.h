// The title of a chart of a grid: what is drawn, and where the grid was fixed.
#pragma once

#include <string>

#include "plot/grid_view.h"

namespace kerbonix::plot {

// "Insolation, 65° N, date -21 kyr": the quantity, then each fixed axis.
std::string grid_title(const GridView& view);

}  // namespace kerbonix::plot
