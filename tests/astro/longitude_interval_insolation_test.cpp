// The insolation between two true longitudes: the astronomical half-years add up to
// the year, intervals that pass 360 degrees, the energy that does not depend on the
// perihelion while the mean does, and the year summed in steps.
#include "astro/longitude_interval_insolation.h"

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

TEST(InsolationBetweenTrueLongitudes, HalfYearsAddUpToTheYear) {
  const Orbit orbit = orbit_with_sun_perihelion(0.05, 282.9, 23.44);
  for (double latitude : {-90.0, -65.0, 0.0, 30.0, 65.0, 89.0}) {
    SCOPED_TRACE(latitude);
    const double phi = radians(latitude);
    const IntervalInsolation spring_summer = insolation_between_true_longitudes(orbit, 0, 180, phi, so);
    const IntervalInsolation autumn_winter = insolation_between_true_longitudes(orbit, 180, 360, phi, so);
    const double year = annual_energy(orbit, phi);
    EXPECT_NEAR(spring_summer.energy_GJ_m2 + autumn_winter.energy_GJ_m2, year, 1e-12 * year);
    EXPECT_NEAR(spring_summer.days + autumn_winter.days, year_days, 1e-10);
    const IntervalInsolation whole = insolation_between_true_longitudes(orbit, 37, 397, phi, so);
    EXPECT_NEAR(whole.energy_GJ_m2, year, 1e-12 * year);
  }
}

TEST(InsolationBetweenTrueLongitudes, IntervalsPassing360Degrees) {
  const Orbit orbit = testing::recent_orbit();
  const double phi = radians(70);
  const IntervalInsolation across = insolation_between_true_longitudes(orbit, 300, 420, phi, so);
  const IntervalInsolation before = insolation_between_true_longitudes(orbit, 300, 360, phi, so);
  const IntervalInsolation after = insolation_between_true_longitudes(orbit, 0, 60, phi, so);
  EXPECT_NEAR(across.energy_GJ_m2, before.energy_GJ_m2 + after.energy_GJ_m2, 1e-12 * across.energy_GJ_m2);
  EXPECT_NEAR(across.days, before.days + after.days, 1e-10);
  const IntervalInsolation backwards = insolation_between_true_longitudes(orbit, 420, 300, phi, so);
  EXPECT_DOUBLE_EQ(backwards.energy_GJ_m2, -across.energy_GJ_m2);
  EXPECT_DOUBLE_EQ(backwards.mean, across.mean);
}

TEST(InsolationBetweenTrueLongitudes, EnergyDoesNotDependOnThePerihelionButTheMeanDoes) {
  const Orbit perihelion_in_winter = orbit_with_sun_perihelion(0.06, 280.0, 23.44);
  const Orbit perihelion_in_summer = orbit_with_sun_perihelion(0.06, 100.0, 23.44);
  for (double latitude : {-40.0, 0.0, 65.0}) {
    SCOPED_TRACE(latitude);
    const double phi = radians(latitude);
    const IntervalInsolation winter = insolation_between_true_longitudes(perihelion_in_winter, 60, 150, phi, so);
    const IntervalInsolation summer = insolation_between_true_longitudes(perihelion_in_summer, 60, 150, phi, so);
    EXPECT_NEAR(winter.energy_GJ_m2, summer.energy_GJ_m2, 1e-12 * summer.energy_GJ_m2);
    // Near aphelion the Sun lingers: more days, a lower mean.
    EXPECT_GT(winter.days, summer.days + 10);
    EXPECT_LT(winter.mean, summer.mean * 0.9);
    EXPECT_NEAR(summer.mean, summer.energy_GJ_m2 * 1e9 / (summer.days * day_seconds), 1e-12 * summer.mean);
  }
}

TEST(InsolationBetweenTrueLongitudes, AgreesWithTheYearSummedInSteps) {
  const Orbit orbit = orbit_with_sun_perihelion(0.05, 300.0, 24.0);
  const SunOrbit sun = sun_orbit(orbit);
  // The steps run from perihelion, at 300 degrees, through one turn.
  const struct {
    double from;
    double to;
  } intervals[] = {{0, 90}, {90, 180}, {200, 250}, {330, 400}};
  for (double latitude : {-75.0, 0.0, 65.0, 85.0}) {
    const testing::TimeStepYear steps(sun, radians(latitude), so);
    for (const auto& interval : intervals) {
      SCOPED_TRACE(::testing::Message() << latitude << " " << interval.from << " " << interval.to);
      const double shift = interval.from < 300 ? 360 : 0;
      const double summed =
          steps.energy_between(radians(interval.from + shift), radians(interval.to + shift)) * gj_per_so_day;
      const double energy =
          insolation_between_true_longitudes(orbit, interval.from, interval.to, radians(latitude), so).energy_GJ_m2;
      EXPECT_NEAR(energy, summed, 1e-4 * summed + 1e-12);
    }
  }
}

TEST(InsolationBetweenTrueLongitudes, EmptyIntervalHasNoMean) {
  const IntervalInsolation empty = insolation_between_true_longitudes(testing::recent_orbit(), 50, 50, 0.5, so);
  EXPECT_EQ(empty.energy_GJ_m2, 0.0);
  EXPECT_EQ(empty.days, 0.0);
  EXPECT_TRUE(std::isnan(empty.mean));
  EXPECT_TRUE(std::isnan(insolation_between_true_longitudes(testing::recent_orbit(), 0, 50, 2.0, so).energy_GJ_m2));
}

}  // namespace
}  // namespace kerbonix
