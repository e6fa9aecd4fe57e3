// The largest published solutions hold a quarter of a million dates; their import
// takes a fraction of a second (about 0.25 s in a Release build).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <string>

#include "decimal/decimal_text.h"
#include "tests/support/scratch_directory.h"
#include "tests/tools/table_test_support.h"

namespace kerbonix::tables {
namespace {

// Three seconds in a plain build, many times what the import takes alone, so that the
// test holds while the rest of the suite runs beside it; more in the sanitizer build,
// and still far below what a cost growing faster than the line count would take.
constexpr double time_limit_seconds = KERBONIX_IMPORT_TIME_LIMIT;

TEST(TablesImportSpeed, QuarterOfAMillionLinesTakeWellUnderTheLimit) {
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

  const auto start = std::chrono::steady_clock::now();
  const auto run = testing::run_generator({"--import", input.string(), "--columns",
                                           "time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:deg", "--out",
                                           (scratch / "out").string()});
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(run.status, 0) << run.error_output;
  EXPECT_EQ(testing::read_table(scratch / "out" / "precession-neg.dat").size(), std::size_t{line_count});
  EXPECT_LT(elapsed.count(), time_limit_seconds);
  std::cout << "import of " << line_count << " lines: " << elapsed.count() << " s\n";
}

}  // namespace
}  // namespace kerbonix::tables
