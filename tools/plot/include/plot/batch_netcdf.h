// Reading the NetCDF file that Kerbonix-batch writes: one variable that is not a
// coordinate variable, over the dimensions of the grid's axes, as far as a slice.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "plot/grid_table.h"
#include "plot/grid_view.h"

namespace kerbonix::plot {

// How many axes a read may leave varying: a chart shows two at most.
enum class VaryingAxes { any, at_most_two };

// The data variable that `column` names (see chosen_value), else the first; each of its
// dimensions must be a grid axis (time, latitude, ...) with its coordinate variable. An
// axis that the slice chooses is read at that value alone, so that the memory taken is
// the slice's; a slice in which more axes vary than `varying` allows is refused before
// any value is read. Throws PlotError naming the file, PlotUsageError for a column or a
// chosen value it lacks and for such a slice; a build without the NetCDF library throws
// saying so.
GridTable read_batch_netcdf(const std::filesystem::path& path, const std::optional<std::string>& column,
                            const std::vector<AxisChoice>& slice, VaryingAxes varying);

}  // namespace kerbonix::plot
