// The caloric half-years: they add up to the year, the summer holds more, a dark winter
// at the poles, a flat year splits in two, and the year summed in steps.
#include "astro/caloric_half_years.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/orbital_time.h"
#include "tests/astro/orbit_cases.h"
#include "tests/astro/time_step_year.h"
#include "tests/astro/year_energy.h"

namespace kerbonix {
namespace {

using testing::annual_energy;
using testing::gj_per_so_day;
using testing::orbit_with_sun_perihelion;
using testing::radians;
using testing::so;

TEST(CaloricHalfYears, AddUpToTheYearAndTheSummerHoldsMore) {
  for (const Orbit& orbit : {testing::recent_orbit(), orbit_with_sun_perihelion(0.06, 90.0, 24.5)}) {
    for (double latitude = -90; latitude <= 90; latitude += 7.5) {
      SCOPED_TRACE(latitude);
      const CaloricHalfYears halves = caloric_half_years(orbit, radians(latitude), so);
      const double year = annual_energy(orbit, radians(latitude));
      EXPECT_NEAR(halves.summer_GJ_m2 + halves.winter_GJ_m2, year, 1e-12 * year);
      EXPECT_GT(halves.summer_GJ_m2, halves.winter_GJ_m2);
    }
  }
}

TEST(CaloricHalfYears, PolarNightOfHalfAYearOrMoreLeavesTheWinterDark) {
  // The Sun's perihelion near 283 degrees: the southern summer is short and its polar
  // night, in the northern summer half, lasts more than half the year.
  const Orbit orbit = testing::recent_orbit();
  const CaloricHalfYears south_pole = caloric_half_years(orbit, -half_pi, so);
  EXPECT_NEAR(south_pole.winter_GJ_m2, 0.0, 1e-20);
  EXPECT_NEAR(south_pole.summer_GJ_m2, annual_energy(orbit, -half_pi), 1e-12 * south_pole.summer_GJ_m2);
  // The northern polar night is shorter than half a year: the winter gets some sun.
  EXPECT_GT(caloric_half_years(orbit, half_pi, so).winter_GJ_m2, 1e-3);
}

TEST(CaloricHalfYears, FlatYearSplitsInTwo) {
  // A circular orbit and an upright axis: the same insolation every day at the equator.
  const Orbit flat{0.0, 0.0, 0.0, 0.0};
  const CaloricHalfYears halves = caloric_half_years(flat, 0.0, so);
  const double half = 0.5 * so / pi * year_days * gj_per_so_day;
  EXPECT_NEAR(halves.summer_GJ_m2, half, 1e-12 * half);
  EXPECT_NEAR(halves.winter_GJ_m2, half, 1e-12 * half);
}

TEST(CaloricHalfYears, AgreesWithTheYearSummedInSteps) {
  const Orbit orbit = orbit_with_sun_perihelion(0.05, 300.0, 24.0);
  for (double latitude : {-90.0, -60.0, -10.0, 0.0, 5.0, 25.0, 65.0, 80.0, 90.0}) {
    SCOPED_TRACE(latitude);
    const testing::TimeStepYear steps(sun_orbit(orbit), radians(latitude), so);
    const double summed = steps.caloric_summer() * gj_per_so_day;
    const double winter_summed = steps.at_or_above(-1.0).energy * gj_per_so_day - summed;
    const CaloricHalfYears halves = caloric_half_years(orbit, radians(latitude), so);
    EXPECT_NEAR(halves.summer_GJ_m2, summed, 1e-4 * summed);
    EXPECT_NEAR(halves.winter_GJ_m2, winter_summed, 1e-4 * summed);
  }
}

TEST(CaloricHalfYears, TheSummerAloneIsTheSameDouble) {
  // Lit winters, dark winters (the south pole of the recent orbit) and undefined places.
  const Orbit orbit = testing::recent_orbit();
  YearIntegrals year(sun_orbit(orbit), so);
  for (double latitude = -91; latitude <= 90; latitude += 3.5) {
    SCOPED_TRACE(latitude);
    const double summer = caloric_half_years(year, radians(latitude)).summer_GJ_m2;
    const double alone = caloric_summer(year, radians(latitude));
    if (std::isnan(summer)) {
      EXPECT_TRUE(std::isnan(alone));
    } else {
      EXPECT_EQ(alone, summer);
    }
  }
  EXPECT_EQ(caloric_summer(year, -half_pi), caloric_half_years(year, -half_pi).summer_GJ_m2);
}

TEST(CaloricHalfYears, UndefinedPlacesGiveNan) {
  EXPECT_TRUE(std::isnan(caloric_half_years(testing::recent_orbit(), radians(-91), so).summer_GJ_m2));
  EXPECT_TRUE(std::isnan(caloric_half_years(testing::recent_orbit(), 0.3, -1.0).winter_GJ_m2));
}

}  // namespace
}  // namespace kerbonix
