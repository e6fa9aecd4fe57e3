// Reading Kerbonix-batch NetCDF through the library: the axes, the first data variable
// with its units, fill values as NaN, and files that are not such grids.
#include "plot/batch_netcdf.h"

#include <gtest/gtest.h>
#include <netcdf.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/scratch_directory.h"
#include "plot/plot_error.h"

namespace kerbonix::plot {
namespace {

using kerbonix::testing::ScratchDirectory;

void check(int status) { ASSERT_EQ(status, NC_NOERR) << nc_strerror(status); }

// time(2) x latitude(3), the coordinates and a variable "insolation" in W m-2; with
// coordinates = false the latitude dimension has no coordinate variable.
void write_grid(const std::filesystem::path& path, bool coordinates = true) {
  int file = 0, time = 0, latitude = 0, time_var = 0, latitude_var = 0, insolation = 0;
  check(nc_create(path.c_str(), NC_NETCDF4 | NC_CLOBBER, &file));
  check(nc_def_dim(file, "time", 2, &time));
  check(nc_def_dim(file, "latitude", 3, &latitude));
  check(nc_def_var(file, "time", NC_DOUBLE, 1, &time, &time_var));
  if (coordinates) check(nc_def_var(file, "latitude", NC_DOUBLE, 1, &latitude, &latitude_var));
  const int dimensions[2] = {time, latitude};
  check(nc_def_var(file, "insolation", NC_DOUBLE, 2, dimensions, &insolation));
  check(nc_put_att_text(file, insolation, "units", 5, "W m-2"));
  const double fill = -999;
  check(nc_def_var_fill(file, insolation, NC_FILL, &fill));
  check(nc_enddef(file));
  const double times[2] = {-21, 0};
  const double latitudes[3] = {-65, 0, 65};
  const double values[6] = {1, 2, 3, 4, -999, 6};
  check(nc_put_var_double(file, time_var, times));
  if (coordinates) check(nc_put_var_double(file, latitude_var, latitudes));
  check(nc_put_var_double(file, insolation, values));
  check(nc_close(file));
}

TEST(BatchNetcdf, ReadsTheGridOfTheFirstDataVariable) {
  const ScratchDirectory directory;
  write_grid(directory / "grid.nc");
  const GridTable table = read_batch_netcdf(directory / "grid.nc");
  ASSERT_EQ(table.axes.size(), 2u);
  EXPECT_EQ(table.axes[0].kind, GridAxis::time);
  EXPECT_EQ(table.axes[1].kind, GridAxis::latitude);
  EXPECT_EQ(table.axes[0].values, (std::vector<double>{-21, -21, -21, 0, 0, 0}));
  EXPECT_EQ(table.axes[1].values, (std::vector<double>{-65, 0, 65, -65, 0, 65}));
  EXPECT_EQ(table.quantity.name, "insolation");
  EXPECT_EQ(table.quantity.unit, "W/m²");
  ASSERT_EQ(table.values.size(), 6u);
  EXPECT_EQ(table.values[3], 4);
  EXPECT_TRUE(std::isnan(table.values[4]));
}

TEST(BatchNetcdf, RefusesFilesThatAreNotGrids) {
  const ScratchDirectory directory;
  write_grid(directory / "bare.nc", false);
  directory.write("text.nc", "not a NetCDF file\n");
  for (const char* name : {"bare.nc", "text.nc", "missing.nc"}) {
    try {
      read_batch_netcdf(directory / name);
      ADD_FAILURE() << "accepted " << name;
    } catch (const PlotError& error) {
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace kerbonix::plot
