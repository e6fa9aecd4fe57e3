// The line chart of a grid's series: the value along its one varying axis.
#pragma once

#include "plot/chart.h"
#include "plot/grid_view.h"

namespace kerbonix::plot {

Chart series_chart(const GridView& view, const GridSeries& series);

}  // namespace kerbonix::plot
