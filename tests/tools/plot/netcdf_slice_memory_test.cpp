// The memory of a sliced NetCDF read: one date of a field of many dates takes what that
// date's rows take, not what the whole variable would, and a field that cannot be drawn
// is refused before its values are read. Every allocation through
// operator new in this program is counted, the largest total kept.
#include <gtest/gtest.h>
#include <malloc.h>
#include <netcdf.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "plot/batch_netcdf.h"
#include "plot/plot_error.h"
#include "tests/support/scratch_directory.h"

namespace {

std::atomic<std::size_t> allocated{0};
std::atomic<std::size_t> peak{0};

}  // namespace

// Out of line, so that the compiler sees no malloc'd block handed to delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  void* block = std::malloc(size);
  if (!block) throw std::bad_alloc();
  const std::size_t now = allocated += malloc_usable_size(block);
  for (std::size_t seen = peak; now > seen && !peak.compare_exchange_weak(seen, now);) {
  }
  return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  if (!block) return;
  allocated -= malloc_usable_size(block);
  std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }

namespace kerbonix::plot {
namespace {

using kerbonix::testing::ScratchDirectory;

void check(int status) { ASSERT_EQ(status, NC_NOERR) << nc_strerror(status); }

constexpr std::size_t dates = 64, latitudes = 181, longitudes = 360;

// time x latitude x true_longitude as the batch program writes a field, stored one date a
// chunk and deflated (the values are the date's number, so that the file stays small).
void write_field(const std::filesystem::path& path) {
  int file = 0, dimension[3] = {}, coordinate[3] = {}, insolation = 0;
  check(nc_create(path.c_str(), NC_NETCDF4 | NC_CLOBBER, &file));
  const char* names[3] = {"time", "latitude", "true_longitude"};
  const std::size_t lengths[3] = {dates, latitudes, longitudes};
  for (int d = 0; d < 3; ++d) {
    check(nc_def_dim(file, names[d], lengths[d], &dimension[d]));
    check(nc_def_var(file, names[d], NC_DOUBLE, 1, &dimension[d], &coordinate[d]));
  }
  check(nc_def_var(file, "insolation", NC_DOUBLE, 3, dimension, &insolation));
  const std::size_t chunk[3] = {1, latitudes, longitudes};
  check(nc_def_var_chunking(file, insolation, NC_CHUNKED, chunk));
  check(nc_def_var_deflate(file, insolation, 0, 1, 1));
  check(nc_put_att_text(file, insolation, "units", 5, "W m-2"));
  check(nc_enddef(file));
  for (int d = 0; d < 3; ++d) {
    std::vector<double> values(lengths[d]);
    for (std::size_t i = 0; i < values.size(); ++i)
      values[i] = d == 1 ? -90.0 + static_cast<double>(i) : static_cast<double>(i);
    check(nc_put_var_double(file, coordinate[d], values.data()));
  }
  std::vector<double> date(latitudes * longitudes);
  for (std::size_t t = 0; t < dates; ++t) {
    date.assign(date.size(), static_cast<double>(t));
    const std::size_t start[3] = {t, 0, 0};
    const std::size_t count[3] = {1, latitudes, longitudes};
    check(nc_put_vara_double(file, insolation, start, count, date.data()));
  }
  check(nc_close(file));
}

TEST(NetcdfSliceMemory, OneDateOfAFieldTakesTheMemoryOfThatDate) {
  const ScratchDirectory directory;
  write_field(directory / "field.nc");
  const std::size_t slice_points = latitudes * longitudes;
  // Each row of the slice: its value and its three axis values, as doubles.
  const std::size_t slice_bytes = slice_points * 4 * sizeof(double);

  peak = allocated.load();
  const std::size_t before = peak;
  const GridTable table =
      read_batch_netcdf(directory / "field.nc", std::nullopt, {{GridAxis::time, 40.0}}, VaryingAxes::any);
  const std::size_t taken = peak - before;

  ASSERT_EQ(table.values.size(), slice_points);
  EXPECT_EQ(table.values.front(), 40.0);
  EXPECT_EQ(table.values.back(), 40.0);
  // The whole variable alone would be 64 dates of 8-byte values: 16 times the slice's rows.
  EXPECT_GE(taken, slice_bytes);
  EXPECT_LE(taken, slice_bytes + slice_bytes / 4) << "bytes taken by the read: " << taken;
}

// Three axes vary without a slice: the refusal comes before any value is read.
TEST(NetcdfSliceMemory, AFieldOfThreeVaryingAxesIsRefusedUnread) {
  const ScratchDirectory directory;
  write_field(directory / "field.nc");
  peak = allocated.load();
  const std::size_t before = peak;
  try {
    read_batch_netcdf(directory / "field.nc", std::nullopt, {}, VaryingAxes::at_most_two);
    ADD_FAILURE() << "read a grid of three varying axes";
  } catch (const PlotUsageError& error) {
    EXPECT_NE(std::string(error.what()).find(": 3 axes vary (date, latitude, true_longitude)"), std::string::npos)
        << error.what();
  }
  EXPECT_LE(peak - before, latitudes * longitudes * sizeof(double)) << "bytes taken: " << peak - before;
}

}  // namespace
}  // namespace kerbonix::plot
