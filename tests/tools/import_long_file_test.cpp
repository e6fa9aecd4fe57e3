// The largest published solutions hold a quarter of a million dates: every one of
// them reaches the tables. How long the import takes is measured by
// bench/run-tools-bench.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "decimal/decimal_text.h"
#include "tests/support/scratch_directory.h"
#include "tests/tools/table_test_support.h"

namespace kerbonix::tables {
namespace {

TEST(TablesImportOfALongFile, AQuarterOfAMillionLinesAllReachTheTables) {
  const kerbonix::testing::ScratchDirectory scratch;
  std::string text = "# time(kyr) eccentricity obliquity(rad) perihelion(deg)\n";
  constexpr int line_count = 250'000;
  for (int k = 0; k < line_count; ++k) {
    const double t = -k;
    text += std::to_string(-k) + " " + shortest_decimal(0.03 + 0.02 * std::sin(t / 95.0)) + " " +
            shortest_decimal(0.41 + 0.02 * std::sin(t / 41.0)) + " " + shortest_decimal(std::fmod(-t * 0.3, 360.0)) +
            "\n";
  }
  const auto input = scratch.write("long.txt", text);
  std::filesystem::create_directory(scratch / "out");

  const auto run = testing::run_generator({"--import", input.string(), "--columns",
                                           "time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:deg", "--out",
                                           (scratch / "out").string()});
  ASSERT_EQ(run.status, 0) << run.error_output;
  const auto precession = testing::read_table(scratch / "out" / "precession-neg.dat");
  ASSERT_EQ(precession.size(), std::size_t{line_count});
  EXPECT_EQ(precession.back()[0], -(line_count - 1));
}

}  // namespace
}  // namespace kerbonix::tables
