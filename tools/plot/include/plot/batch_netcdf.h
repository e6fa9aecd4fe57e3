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

// The data variable that `column` names (see chosen_value), else the first; each of its
// dimensions must be a grid axis (time, latitude, ...) with its coordinate variable. An
// axis that the slice chooses is read at that value alone, so that the memory taken is
// the slice's. Throws PlotError naming the file, PlotUsageError for a column or a
// chosen value it lacks; a build without the NetCDF library throws saying so.
GridTable read_batch_netcdf(const std::filesystem::path& path, const std::optional<std::string>& column,
                            const std::vector<AxisChoice>& slice);

}  // namespace kerbonix::plot
