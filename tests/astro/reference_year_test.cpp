// The quantities of a year against the reference year of tests/astro/reference_year.h,
// written apart from the program's integrals, at the accuracy the README states: 1e-10
// relative at the default tolerance, on orbits of small and large eccentricity and
// obliquity, at the poles, at the polar circles, in the tropics, where the daily
// insolation rises and falls twice a year, and at the equator.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/annual_insolation_at_latitude.h"
#include "astro/caloric_half_years.h"
#include "astro/longitude_interval_insolation.h"
#include "astro/threshold_insolation.h"
#include "tests/astro/orbit_cases.h"
#include "tests/astro/reference_year.h"
#include "tests/astro/year_energy.h"

namespace kerbonix {
namespace {

using testing::gj_per_so_day;
using testing::orbit_with_sun_perihelion;
using testing::radians;
using testing::ReferenceYear;
using testing::so;

constexpr double stated = 1e-10;

const Orbit orbits[] = {testing::recent_orbit(), orbit_with_sun_perihelion(0.06, 100.0, 22.0),
                        orbit_with_sun_perihelion(0.03, 200.0, 35.0), orbit_with_sun_perihelion(0.0, 0.0, 10.0)};
const double latitudes[] = {-90.0, -77.0, -66.56, -40.0, -13.0, 0.0, 5.0, 23.0, 66.56, 80.0, 90.0};

TEST(ReferenceYear, YearQuantitiesAgreeToTheStatedAccuracy) {
  for (const Orbit& orbit : orbits) {
    const SunOrbit sun = sun_orbit(orbit);
    for (double latitude : latitudes) {
      SCOPED_TRACE(::testing::Message() << "e " << sun.eccentricity << " obliquity " << orbit.obliquity << " latitude "
                                        << latitude);
      const double phi = radians(latitude);
      const ReferenceYear reference(sun, phi, so);
      const double year = reference.energy_between(0, 2 * pi) * gj_per_so_day;
      EXPECT_NEAR(testing::annual_energy(orbit, phi), year, stated * year);

      const IntervalInsolation interval = insolation_between_true_longitudes(orbit, 30.0, 200.0, phi, so);
      const double between = reference.energy_between(radians(30.0), radians(200.0)) * gj_per_so_day;
      EXPECT_NEAR(interval.energy_GJ_m2, between, stated * year);
      EXPECT_NEAR(interval.days, reference.days_between(radians(30.0), radians(200.0)), stated * 365.2422);

      const CaloricHalfYears halves = caloric_half_years(orbit, phi, so);
      const double summer = reference.caloric_summer() * gj_per_so_day;
      EXPECT_NEAR(halves.summer_GJ_m2, summer, stated * summer);
      EXPECT_NEAR(halves.winter_GJ_m2, year - summer, stated * year);

      for (double level : {50.0, 300.0, 500.0}) {
        SCOPED_TRACE(level);
        const ThresholdInsolation days = insolation_at_or_above(orbit, level, phi, so);
        const ReferenceYear::Totals expected = reference.at_or_above(level);
        EXPECT_NEAR(days.energy_GJ_m2, expected.energy * gj_per_so_day, stated * year);
        EXPECT_NEAR(days.days, expected.days, stated * 365.2422);
      }
    }
  }
}

}  // namespace
}  // namespace kerbonix
