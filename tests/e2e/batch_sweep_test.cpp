// Settings given as lists: --level, --from and --to are axes of the files like the
// latitudes, a column in CSV and a dimension with its coordinate in NetCDF, also for one
// value; the grid is their product, each of its points the same double as a run of that
// point's values alone, on any number of threads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/batch_run.h"
#include "tests/e2e/netcdf_variable.h"
#include "tests/support/file_bytes.h"

namespace kerbonix::e2e {
namespace {

using Arguments = std::vector<std::string>;
using testing::read_file;

Arguments with(Arguments arguments, const Arguments& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

class BatchSweep : public ::testing::Test {
 protected:
  void SetUp() override { copy_default_data(dir_.path()); }

  std::string csv(const Arguments& arguments) const {
    const BatchOutcome outcome = run_batch(dir_.path(), arguments);
    EXPECT_EQ(outcome.status, 0) << outcome.error_output;
    return outcome.output;
  }
  NetcdfVariable netcdf(const Arguments& arguments, const char* variable) const {
    const BatchOutcome outcome = run_batch(dir_.path(), with(arguments, {"--format", "netcdf", "-o", "sweep.nc"}));
    EXPECT_EQ(outcome.status, 0) << outcome.error_output;
    return read_variable(dir_ / "sweep.nc", variable);
  }

  testing::ScratchDirectory dir_;
};

// Three levels at two latitudes and two dates: each date's rows are those of the three
// single runs of that date, level after level.
TEST_F(BatchSweep, ASweepOverThreeLevelsIsThreeSingleRunsBitForBit) {
  const Arguments grid = {"threshold", "--latitude", "-60,65", "--dates", "-2,0"};
  const char* levels[] = {"200", "300", "400"};
  const std::vector<std::string> swept = lines_of(csv(with(grid, {"--level", "200,300,400"})));
  ASSERT_EQ(swept.size(), 1 + 2 * 3 * 2u);
  EXPECT_EQ(swept[0], "date_kyr,level_W_m2,latitude_deg,threshold_energy_GJ_m2,threshold_duration_days");
  const NetcdfVariable swept_energy = netcdf(with(grid, {"--level", "200,300,400"}), "energy");
  EXPECT_EQ(swept_energy.dimensions, (std::vector<std::string>{"time", "level", "latitude"}));
  EXPECT_EQ(read_variable(dir_ / "sweep.nc", "level").values, (std::vector<double>{200, 300, 400}));
  for (std::size_t l = 0; l < 3; ++l) {
    SCOPED_TRACE(levels[l]);
    const std::vector<std::string> single = lines_of(csv(with(grid, {"--level", levels[l]})));
    ASSERT_EQ(single.size(), 1 + 2 * 2u);
    EXPECT_EQ(single[0], swept[0]);
    const NetcdfVariable energy = netcdf(with(grid, {"--level", levels[l]}), "energy");
    EXPECT_EQ(energy.dimensions, swept_energy.dimensions);  // one level is still a dimension
    for (std::size_t date = 0; date < 2; ++date) {
      for (std::size_t latitude = 0; latitude < 2; ++latitude) {
        EXPECT_EQ(swept[1 + (date * 3 + l) * 2 + latitude], single[1 + date * 2 + latitude]);
        EXPECT_EQ(swept_energy.values[(date * 3 + l) * 2 + latitude], energy.values[date * 2 + latitude]);
      }
    }
  }
}

// Two starts by two ends: the product, the ends fastest, each as its single run.
TEST_F(BatchSweep, TheStartsAndEndsOfIntervalsMakeTheirProduct) {
  const Arguments grid = {"integrated", "--latitude", "65", "--orbit", "0.05,23.44,90"};
  const std::vector<std::string> swept = lines_of(csv(with(grid, {"--from", "0,90", "--to", "180,400"})));
  ASSERT_EQ(swept.size(), 5u);
  EXPECT_EQ(swept[0],
            "from_true_longitude_deg,to_true_longitude_deg,latitude_deg,integrated_energy_GJ_m2,"
            "integrated_insolation_W_m2");
  const NetcdfVariable mean = netcdf(with(grid, {"--from", "0,90", "--to", "180,400"}), "insolation");
  EXPECT_EQ(mean.dimensions, (std::vector<std::string>{"from_true_longitude", "to_true_longitude", "latitude"}));
  std::size_t row = 1;
  for (const char* from : {"0", "90"}) {
    for (const char* to : {"180", "400"}) {
      const std::vector<std::string> single = lines_of(csv(with(grid, {"--from", from, "--to", to})));
      ASSERT_EQ(single.size(), 2u);
      EXPECT_EQ(swept[row], single[1]) << from << " to " << to;
      EXPECT_EQ(mean.values[row - 1], netcdf(with(grid, {"--from", from, "--to", to}), "insolation").values[0]);
      ++row;
    }
  }
}

TEST_F(BatchSweep, TheBytesOfASweepAreTheSameOnOneThreadAndOnEight) {
  const Arguments grid = {"threshold", "--latitude", "-90:90:3", "--level", "100:500:50", "--dates", "-3:0:1"};
  for (const char* format : {"csv", "netcdf"}) {
    std::string bytes[2];
    for (int i = 0; i < 2; ++i) {
      const BatchOutcome outcome =
          run_batch(dir_.path(), with(grid, {"--format", format, "-o", "out", "--threads", i == 0 ? "1" : "8"}));
      ASSERT_EQ(outcome.status, 0) << outcome.error_output;
      bytes[i] = read_file(dir_ / "out");
    }
    EXPECT_FALSE(bytes[0].empty());
    EXPECT_TRUE(bytes[0] == bytes[1]) << format;
  }
}

}  // namespace
}  // namespace kerbonix::e2e
