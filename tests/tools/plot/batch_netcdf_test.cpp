// Reading Kerbonix-batch NetCDF through the library: the axes, the first data variable
// or the one named with its units, fill values as NaN, the slice alone read, and files
// that are not such grids.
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

// Writes small NetCDF-4 grids to a scratch directory and reads them back with read_batch_netcdf.
// write_grid passes the status of each library call through check, which returns void because
// ASSERT_EQ leaves its function with a bare return. The reader unrolls the grid into one entry per
// cell, latitude running fastest, so that axes and values share an index. The tests then vary the
// variable, the slice and the soundness of the file, and expect PlotUsageError for a bad choice
// and PlotError for a file that is no grid.
void check(int status) { ASSERT_EQ(status, NC_NOERR) << nc_strerror(status); }

// time(2) x latitude(3), the coordinates, a variable "insolation" in W m-2 and a
// variable "duration" in days of 10 times its values; with coordinates = false the
// latitude dimension has no coordinate variable.
void write_grid(const std::filesystem::path& path, bool coordinates = true) {
  int file = 0, time = 0, latitude = 0, time_var = 0, latitude_var = 0, insolation = 0, duration = 0;
  check(nc_create(path.c_str(), NC_NETCDF4 | NC_CLOBBER, &file));
  check(nc_def_dim(file, "time", 2, &time));
  check(nc_def_dim(file, "latitude", 3, &latitude));
  check(nc_def_var(file, "time", NC_DOUBLE, 1, &time, &time_var));
  // Left out, the dimension still has its length of 3 but no latitudes to go with the cells, which
  // is what the refusal test needs.
  if (coordinates) check(nc_def_var(file, "latitude", NC_DOUBLE, 1, &latitude, &latitude_var));
  const int dimensions[2] = {time, latitude};
  check(nc_def_var(file, "insolation", NC_DOUBLE, 2, dimensions, &insolation));
  // The length counts the characters without the terminating null: 5 for "W m-2", and 4 for "days"
  // below.
  check(nc_put_att_text(file, insolation, "units", 5, "W m-2"));
  const double fill = -999;
  // The fill value has to be set while the variable is being defined, before any data is written;
  // it must equal the -999 in values for that cell to read as missing.
  check(nc_def_var_fill(file, insolation, NC_FILL, &fill));
  // Defined after insolation, so that insolation is the first data variable, the one expected when
  // no name is given.
  check(nc_def_var(file, "duration", NC_DOUBLE, 2, dimensions, &duration));
  check(nc_put_att_text(file, duration, "units", 4, "days"));
  check(nc_enddef(file));
  const double times[2] = {-21, 0};
  const double latitudes[3] = {-65, 0, 65};
  // Row by row, three latitudes for each date: the -999 at index 4 is date 0, latitude 0.
  const double values[6] = {1, 2, 3, 4, -999, 6};
  check(nc_put_var_double(file, time_var, times));
  if (coordinates) check(nc_put_var_double(file, latitude_var, latitudes));
  check(nc_put_var_double(file, insolation, values));
  // This variable declares no fill value of its own; its 50 lies in the cell where insolation is
  // missing, so a mix-up of the two variables would show.
  const double durations[6] = {10, 20, 30, 40, 50, 60};
  check(nc_put_var_double(file, duration, durations));
  // Closing writes out what the library still buffers, so it has to come before the reader opens
  // the path.
  check(nc_close(file));
}

TEST(BatchNetcdf, ReadsTheGridOfTheFirstDataVariable) {
  const ScratchDirectory directory;
  write_grid(directory / "grid.nc");
  const GridTable table = read_batch_netcdf(directory / "grid.nc", std::nullopt, {}, VaryingAxes::any);
  ASSERT_EQ(table.axes.size(), 2u);
  EXPECT_EQ(table.axes[0].kind, GridAxis::time);
  EXPECT_EQ(table.axes[1].kind, GridAxis::latitude);
  // Each date is repeated for its three latitudes; index 3 is therefore date 0 at -65°, with the
  // value 4.
  EXPECT_EQ(table.axes[0].values, (std::vector<double>{-21, -21, -21, 0, 0, 0}));
  EXPECT_EQ(table.axes[1].values, (std::vector<double>{-65, 0, 65, -65, 0, 65}));
  EXPECT_EQ(table.quantity.name, "insolation");
  EXPECT_EQ(table.quantity.unit, "W/m²");
  ASSERT_EQ(table.values.size(), 6u);
  EXPECT_EQ(table.values[3], 4);
  EXPECT_TRUE(std::isnan(table.values[4]));
}

TEST(BatchNetcdf, ReadsTheVariableNamedAndOnlyTheSliceChosen) {
  const ScratchDirectory directory;
  write_grid(directory / "grid.nc");
  for (const char* name : {"duration", "duration_days"}) {
    // The grid has no month axis, and the choice of a month is passed over without a refusal; the
    // date 0 keeps the second row, 40, 50 and 60.
    const GridTable table = read_batch_netcdf(directory / "grid.nc", name,
                                              {{GridAxis::time, 0.0}, {GridAxis::month, 3.0}}, VaryingAxes::any);
    ASSERT_EQ(table.axes.size(), 2u);
    // The axis fixed by the slice stays in the table, its one value repeated for each cell kept.
    EXPECT_EQ(table.axes[0].values, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(table.axes[1].values, (std::vector<double>{-65, 0, 65}));
    EXPECT_EQ(table.quantity.unit, "days");
    EXPECT_EQ(table.values, (std::vector<double>{40, 50, 60}));
  }
  // Latitude 0 is the middle of each row: 2 for date -21 and the fill value for date 0, so fill
  // values are replaced in a slice too.
  const GridTable column =
      read_batch_netcdf(directory / "grid.nc", std::nullopt, {{GridAxis::latitude, 0.0}}, VaryingAxes::any);
  EXPECT_EQ(column.axes[0].values, (std::vector<double>{-21, 0}));
  EXPECT_EQ(column.values[0], 2);
  EXPECT_TRUE(std::isnan(column.values[1]));

  const struct {
    std::optional<std::string> column;
    std::vector<AxisChoice> slice;
    std::string message;
  } refusals[] = {
      {"mean", {}, ": --column mean: no such column (the file's: insolation, duration)"},
      {std::nullopt, {{GridAxis::time, -1.0}}, ": --at date=-1: no such value in the grid (values from -21 to 0)"},
  };
  for (const auto& refusal : refusals) {
    try {
      read_batch_netcdf(directory / "grid.nc", refusal.column, refusal.slice, VaryingAxes::any);
      ADD_FAILURE() << "accepted: " << refusal.message;
    } catch (const PlotUsageError& error) {
      // Compared whole: the message must open with the path of the file and go on with the option
      // at fault.
      EXPECT_EQ(error.what(), (directory / "grid.nc").string() + refusal.message);
    }
  }
}

TEST(BatchNetcdf, RefusesFilesThatAreNotGrids) {
  const ScratchDirectory directory;
  write_grid(directory / "bare.nc", false);
  directory.write("text.nc", "not a NetCDF file\n");
  // Three ways to fail: a valid NetCDF file without latitude values, a file of plain text, and a
  // path that was never written.
  for (const char* name : {"bare.nc", "text.nc", "missing.nc"}) {
    try {
      read_batch_netcdf(directory / name, std::nullopt, {}, VaryingAxes::any);
      ADD_FAILURE() << "accepted " << name;
    } catch (const PlotError& error) {
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace kerbonix::plot
