// The Sun at an instant of UTC: the equinox of the year at its anchor, the longitude
// continuous across the new year, the equation of time in the closed forms of an
// upright Earth and of a circular orbit, and local solar time around the globe.
#include "astro/solar_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/orbital_time.h"
#include "tests/support/kepler_by_newton.h"
#include "tests/astro/orbit_cases.h"

namespace kerbonix {
namespace {

using testing::radians;

TEST(SolarTime, EquinoxOfTheYearAndTheNewYear) {
  const SunOrbit sun = sun_orbit(testing::recent_orbit());
  EXPECT_NEAR(equinox_2000_days, 79 + 455.0 / 1440, 1e-15);
  EXPECT_NEAR(true_longitude_at_instant({2000, 3, 20, 7, 35, 0.0}, sun, year_days), 0.0, 1e-12);
  // Each year's equinox a year of T days after the last.
  EXPECT_NEAR(march_equinox_days(2025, 365.25) - march_equinox_days(2024, 365.25), 365.25, 1e-12);
  const double old_year = true_longitude_at_instant({2024, 12, 31, 23, 59, 59.0}, sun, year_days);
  const double new_year = true_longitude_at_instant({2025, 1, 1, 0, 0, 1.0}, sun, year_days);
  const double two_seconds = 2.0 / day_seconds * 2 * pi / year_days;
  EXPECT_NEAR(std::remainder(new_year - old_year, 2 * pi), two_seconds, 0.05 * two_seconds);
  // The June solstice comes some 92.8 days after the March equinox near perihelion in January.
  const double solstice = true_longitude_at_instant({2025, 6, 21, 2, 42, 0.0}, sun, year_days);
  EXPECT_NEAR(std::remainder(solstice - half_pi, 2 * pi), 0.0, radians(0.05));
}

TEST(SolarTime, EquationOfTimeOfItsTwoCauses) {
  // An upright Earth: only the eccentricity, the mean anomaly minus the true anomaly.
  const double e = 0.0167;
  const SunOrbit upright{e, radians(282.9), 0.0};
  for (double mean_anomaly : {0.3, 1.5, 3.0, 4.4, 6.0}) {
    const double lambda = testing::true_anomaly_by_newton(mean_anomaly, e) + radians(282.9);
    const double expected =
        std::remainder(mean_anomaly - testing::true_anomaly_by_newton(mean_anomaly, e), 2 * pi) * 720 / pi;
    EXPECT_NEAR(equation_of_time_minutes(lambda, upright), expected, 1e-10);
  }
  // A circular orbit: only the obliquity, the longitude minus the right ascension, 0
  // at the equinoxes and solstices, about 9.9 minutes at 45 degrees for 23.44.
  const SunOrbit circular{0.0, 1.0, radians(23.44)};
  for (double longitude : {0.0, 90.0, 180.0, 270.0}) {
    EXPECT_NEAR(equation_of_time_minutes(radians(longitude), circular), 0.0, 1e-10);
  }
  const double at_45 = (pi / 4 - std::atan(std::cos(radians(23.44)))) * 720 / pi;
  EXPECT_NEAR(equation_of_time_minutes(radians(45), circular), at_45, 1e-10);
}

TEST(SolarTime, LocalSolarTime) {
  const struct {
    double utc;
    double east;
    double equation;
    double local;
  } cases[] = {
      {12, 0, 0, 12},     {12, 15, 0, 13},       {12, -90, 0, 6}, {23, 30, 0, 1}, {0, -180, 0, 12},
      {0, 0, -15, 23.75}, {12, 0, 16.5, 12.275}, {0, 180, 0, 12}, {6, 270, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.utc << " " << c.east << " " << c.equation);
    EXPECT_NEAR(local_solar_hours(c.utc, c.east, c.equation), c.local, 1e-12);
  }
}

}  // namespace
}  // namespace kerbonix
