// The line chart of grid series: the value along the one varying axis of each file,
// one line per file, told apart by what differs between them.
#pragma once

#include <filesystem>
#include <vector>

#include "plot/chart.h"
#include "plot/grid_view.h"

namespace kerbonix::plot {

struct NamedGridView {
  std::filesystem::path path;
  GridView view;
};

// The chart of the views, in their order: titled by the quantity and the axes of one
// value that every file shares; each line labelled by the fixed axes whose values
// differ, then by the solution where it differs, and by its file name where the label
// would be empty or another line's. Throws PlotUsageError when a view is a field of two
// varying axes, or when the views vary along different axes or hold different
// quantities.
Chart series_chart(const std::vector<NamedGridView>& views);

}  // namespace kerbonix::plot
