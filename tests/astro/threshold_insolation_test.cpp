// The days at or above a threshold: no threshold takes the whole year, one above the
// largest value takes nothing, and the year summed in steps, also at the equator where
// the insolation rises and falls twice a year.
#include "astro/threshold_insolation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/annual_insolation_at_latitude.h"
#include "astro/orbital_time.h"
#include "tests/astro/orbit_cases.h"
#include "tests/astro/time_step_year.h"
#include "tests/astro/year_energy.h"

namespace kerbonix {
namespace {

using testing::gj_per_so_day;
using testing::orbit_with_sun_perihelion;
using testing::radians;
using testing::so;

// Level 0 must count the polar night too: a day whose insolation is 0 is still at or above 0, so
// the days come to the full year even at latitude -90. At the other end the level is so itself,
// which no daily mean on this orbit reaches.
TEST(ThresholdInsolation, ZeroTakesTheYearAndTheUnreachableNothing) {
  const Orbit orbit = testing::recent_orbit();
  for (double latitude : {-90.0, -40.0, 0.0, 65.0, 88.0}) {
    SCOPED_TRACE(latitude);
    const double phi = radians(latitude);
    const ThresholdInsolation all = insolation_at_or_above(orbit, 0.0, phi, so);
    // A mean in W/m2 times the days of the year times gj_per_so_day gives GJ/m2: 400 W/m2 would
    // give 400 x 365.2422 x 8.64e-5, about 12.6.
    const double year = annual_mean_insolation_at_latitude(orbit, phi, so) * year_days * gj_per_so_day;
    EXPECT_NEAR(all.energy_GJ_m2, year, 1e-12 * year);
    EXPECT_NEAR(all.days, year_days, 1e-10);
    const ThresholdInsolation none = insolation_at_or_above(orbit, so, phi, so);
    // Exact zeros, not small remainders: a level that is never reached must leave nothing to
    // integrate.
    EXPECT_EQ(none.energy_GJ_m2, 0.0);
    EXPECT_EQ(none.days, 0.0);
  }
}

TEST(ThresholdInsolation, AgreesWithTheYearSummedInSteps) {
  const struct {
    double latitude;
    double level;
  } cases[] = {{65, 250}, {65, 300}, {65, 400}, {65, 440}, {-65, 300}, {0, 420},
               {0, 435},  {10, 420}, {85, 100}, {90, 500}, {-90, 20}};
  for (const Orbit& orbit : {testing::recent_orbit(), orbit_with_sun_perihelion(0.05, 300.0, 24.0)}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.level);
      const testing::TimeStepYear steps(sun_orbit(orbit), radians(c.latitude), so);
      const testing::TimeStepYear::Totals summed = steps.at_or_above(c.level);
      const ThresholdInsolation computed = insolation_at_or_above(orbit, c.level, radians(c.latitude), so);
      // The tolerance is that of the steps, which interpolate linearly over a tenth of a day.
      EXPECT_NEAR(computed.energy_GJ_m2, summed.energy * gj_per_so_day, 1e-4 * summed.energy * gj_per_so_day);
      EXPECT_NEAR(computed.days, summed.days, 1e-4 * summed.days + 1e-9);
      // Were both sides 0, the two comparisons above would pass without testing anything, so each
      // level has to be reached on both orbits.
      EXPECT_GT(computed.days, 0.0);
    }
  }
}

// Comparisons with NaN are false, so a plain count of the days at or above the level would give 0,
// a plausible answer; the NaN has to come through in both fields.
TEST(ThresholdInsolation, NanLevelGivesNan) {
  const ThresholdInsolation t = insolation_at_or_above(testing::recent_orbit(), std::nan(""), 1.0, so);
  EXPECT_TRUE(std::isnan(t.energy_GJ_m2));
  EXPECT_TRUE(std::isnan(t.days));
}

}  // namespace
}  // namespace kerbonix
