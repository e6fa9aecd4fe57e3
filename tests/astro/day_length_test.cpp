// The length of the day: the equator and the equinoxes, the two hemispheres, a closed
// form at 65 degrees north, polar day and night.
#include "astro/day_length.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "tests/astro/orbit_cases.h"

namespace kerbonix {
namespace {

using testing::radians;

// Checks the hours of daylight for one shared, constant orbit, using exact symmetries, the sunrise
// equation at 65 degrees north and the limits of polar day and night. Solar longitudes are passed
// in degrees and latitudes in radians.
const Orbit orbit = testing::recent_orbit();

TEST(DayLength, TwelveHoursAtTheEquatorAndAtTheEquinoxes) {
  for (double longitude : {0.0, 45.0, 90.0, 250.0}) {
    EXPECT_NEAR(day_length_hours(orbit, longitude, 0.0), 12.0, 1e-12);
  }
  for (double latitude : {-80.0, -30.0, 40.0, 89.0}) {
    EXPECT_NEAR(day_length_hours(orbit, 0.0, radians(latitude)), 12.0, 1e-12);
    // The sine of 180 degrees in floating point is not quite 0, and the tangent of a high latitude
    // magnifies the remainder, hence the wider tolerance.
    EXPECT_NEAR(day_length_hours(orbit, 180.0, radians(latitude)), 12.0, 1e-10);
  }
}

TEST(DayLength, HemispheresShareTheDay) {
  for (double latitude : {10.0, 45.0, 65.0, 80.0}) {
    for (double longitude : {30.0, 90.0, 200.0, 300.0}) {
      SCOPED_TRACE(::testing::Message() << latitude << " " << longitude);
      // Opposite latitudes have opposite cosines of the hour angle, and acos(x) + acos(-x) = pi,
      // which is 24 hours.
      EXPECT_NEAR(day_length_hours(orbit, longitude, radians(latitude)) +
                      day_length_hours(orbit, longitude, radians(-latitude)),
                  24.0, 1e-12);
    }
  }
}

TEST(DayLength, SixtyFiveNorthAtTheSolstices) {
  // At longitude 90 the declination equals the obliquity; at 270 it is its negative, which gives
  // the complement to 24.
  const double declination = orbit.obliquity;
  const double expected = 24 / pi * std::acos(-std::tan(radians(65)) * std::tan(declination));
  EXPECT_NEAR(day_length_hours(orbit, 90.0, radians(65)), expected, 1e-12);
  EXPECT_NEAR(day_length_hours(orbit, 270.0, radians(65)), 24 - expected, 1e-12);
  EXPECT_GT(expected, 21.0);
}

TEST(DayLength, PolarDayAndNight) {
  // Exact comparisons: polar day and night must give the full 24 or 0, not a value near them.
  EXPECT_EQ(day_length_hours(orbit, 90.0, radians(80)), 24.0);
  EXPECT_EQ(day_length_hours(orbit, 270.0, radians(80)), 0.0);
  EXPECT_EQ(day_length_hours(orbit, 90.0, -half_pi), 0.0);
  EXPECT_EQ(day_length_hours(orbit, 270.0, -half_pi), 24.0);
  EXPECT_TRUE(std::isnan(day_length_hours(orbit, 90.0, std::nan(""))));
  EXPECT_TRUE(std::isnan(day_length_hours(orbit, std::nan(""), 0.5)));
}

}  // namespace
}  // namespace kerbonix
