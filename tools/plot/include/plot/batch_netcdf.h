// Reading the NetCDF file that Kerbonix-batch writes: the first variable that is not a
// coordinate variable, over the dimensions of the grid's axes.
#pragma once

#include <filesystem>

#include "plot/grid_table.h"

namespace kerbonix::plot {

// Each dimension of the variable must be a grid axis (time, latitude, true_longitude,
// mean_longitude, month) with its coordinate variable. Throws PlotError naming the
// file; a build without the NetCDF library throws saying so.
GridTable read_batch_netcdf(const std::filesystem::path& path);

}  // namespace kerbonix::plot
