// The number of dates of the time grid.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "solution/time_grid.h"

namespace kerbonix {
namespace {

// Checks count_dates against a table: the count is the span over the step, sign dropped, plus one,
// cut to an integer. A span of 2500 with step 1000 gives 3.5, so 3. Results that are NaN, infinite
// or too large give INT32_MIN: 2147483646 steps plus one still fit, one more does not.
TEST(CountDates, SpanOverStepPlusOneTruncated) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double datedebut, datefin, pas;
    std::int32_t count;
  } cases[] = {
      {-1000000.0, 0.0, 1000.0, 1001},
      {0.0, -1000000.0, -1000.0, 1001},
      {-1000000.0, 0.0, -1000.0, 1001},
      {0.0, -1000000.0, 1000.0, 1001},
      {0.0, 2500.0, 1000.0, 3},
      {-5.0, -5.0, 1000.0, 1},
      {-1000000.0, -2000000.0, 1000.0, 1001},
      {0.0, 1.0, 0.0, INT32_MIN},
      {0.0, 0.0, 0.0, INT32_MIN},
      {0.0, inf, 1.0, INT32_MIN},
      {0.0, nan, 1.0, INT32_MIN},
      {0.0, 1.0, nan, INT32_MIN},
      {0.0, 2147483646.0, 1.0, 2147483647},
      {0.0, 2147483647.0, 1.0, INT32_MIN},
      {0.0, 1.0e300, 1.0e-300, INT32_MIN},
  };
  for (const Case& c : cases) {
    // The three inputs are printed on failure, since the loop shares one expectation among the
    // rows.
    EXPECT_EQ(count_dates(c.datedebut, c.datefin, c.pas), c.count) << c.datedebut << " " << c.datefin << " " << c.pas;
  }
}

}  // namespace
}  // namespace kerbonix
