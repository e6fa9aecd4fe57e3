// Monthly mean insolation: the mean of a constant, the placement of the months
// around the vernal equinox, month numbers outside 1..12 and polar night.
#include "astro/monthly_insolation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/romberg.h"
#include "solution/program_settings.h"
#include "tests/astro/console_capture.h"
#include "tests/astro/orbit_cases.h"

namespace kerbonix {
namespace {

using testing::radians;

constexpr double so = 1365.0;

class MonthlyMeanInsolation : public ::testing::Test {
 protected:
  void SetUp() override { settings().so = so; }

  static double month_at(std::int32_t month, double latitude_deg) {
    const testing::DateOrbit orbit = testing::recent_orbit();
    return monthly_mean_insolation(month, orbit.ecc_cos_peri, orbit.ecc_sin_peri,
                                   orbit.obliquity, orbit.precession, radians(latitude_deg));
  }
};

TEST_F(MonthlyMeanInsolation, ConstantDailyInsolationIsItsOwnMean) {
  for (std::int32_t month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    EXPECT_NEAR(monthly_mean_insolation(month, 0.0, 0.0, 0.0, 0.0, 0.0), so / pi, 1e-12);
    EXPECT_EQ(refinement_count, 16);  // returned at stage 5
  }
}

TEST_F(MonthlyMeanInsolation, MonthsThreeAndFourMeetAtTheEquinox) {
  // On a circular orbit the equator sees the same Sun either side of the equinox.
  const double obliquity = radians(23.44);
  EXPECT_NEAR(monthly_mean_insolation(3, 0.0, 0.0, obliquity, 0.0, 0.0),
              monthly_mean_insolation(4, 0.0, 0.0, obliquity, 0.0, 0.0), 1e-6);
  EXPECT_GT(std::fabs(monthly_mean_insolation(4, 0.0, 0.0, obliquity, 0.0, 0.0) -
                      monthly_mean_insolation(5, 0.0, 0.0, obliquity, 0.0, 0.0)),
            1.0);
}

TEST_F(MonthlyMeanInsolation, MonthNumbersRepeatEveryTwelve) {
  for (std::int32_t month : {1, 3, 7, 12}) {
    SCOPED_TRACE(month);
    const double value = month_at(month, 65);
    EXPECT_NEAR(month_at(month + 12, 65), value, 1e-12 * value);
    EXPECT_NEAR(month_at(month - 12, 65), value, 1e-12 * value);
  }
}

TEST_F(MonthlyMeanInsolation, PartlyDarkMonthConvergesWithoutPause) {
  testing::ConsoleCapture console(0);
  EXPECT_GT(month_at(3, 80), 0.0);
  EXPECT_EQ(refinement_count, 32);  // returned at stage 6
  EXPECT_EQ(console.output(), "");
}

TEST_F(MonthlyMeanInsolation, PolarNightMonthsGiveZeroAfterThePause) {
  for (std::int32_t month : {11, 12, 1, 2}) {
    SCOPED_TRACE(month);
    testing::ConsoleCapture console(1);
    EXPECT_EQ(month_at(month, 80), 0.0);
    EXPECT_EQ(console.output(), "Too many steps.");
  }
}

}  // namespace
}  // namespace kerbonix
