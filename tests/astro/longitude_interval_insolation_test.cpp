// The insolation between two true longitudes: the astronomical half-years add up to
// the year, intervals that pass 360 degrees or end below their start, spans of many
// turns, the energy that does not depend on the perihelion while the mean does, and the
// year summed in steps.
#include "astro/longitude_interval_insolation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/daily_insolation.h"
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

// Checks the energy, days and mean between two longitudes against one another, against the annual
// energy and against a year summed in time steps. The interval limits are in degrees while the
// latitude is in radians, so only the latitude goes through radians() before a call. Most checks
// rest on additivity: parts of a turn must sum to the whole, whatever longitude the interval
// starts from.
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
    // A full turn from an arbitrary start, 397 - 37 = 360, must hold the same energy as the year.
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
}

// Below the start, the end is the next longitude of the same direction past it: the Sun
// runs forward only.
TEST(InsolationBetweenTrueLongitudes, AnEndBelowTheStartIsReachedGoingForward) {
  const Orbit orbit = testing::recent_orbit();
  const double phi = radians(70);
  const struct {
    double from, to;
    double same_from, same_to;
  } cases[] = {{300, 60, 300, 420}, {420, 300, 60, 300}, {10, -20, 10, 340}, {0, -360, 0, 0}, {200, -500, 200, 220}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
    const IntervalInsolation backwards = insolation_between_true_longitudes(orbit, c.from, c.to, phi, so);
    const IntervalInsolation forwards = insolation_between_true_longitudes(orbit, c.same_from, c.same_to, phi, so);
    EXPECT_GE(backwards.energy_GJ_m2, 0.0);
    EXPECT_NEAR(backwards.energy_GJ_m2, forwards.energy_GJ_m2, 1e-12 * forwards.energy_GJ_m2);
    EXPECT_NEAR(backwards.days, forwards.days, 1e-10);
  }
}

// n whole turns and a remainder r: n years' energy and days, and the remainder's, for
// spans far beyond what could be integrated turn by turn (-1e8 to 0 is 277,777 turns and
// 280 degrees). The start's whole turns fall away: -70,000 degrees is 200 degrees.
TEST(InsolationBetweenTrueLongitudes, WholeTurnsAreCountedNotIntegrated) {
  const Orbit orbit = testing::recent_orbit();
  for (double latitude : {-90.0, 0.0, 65.0}) {
    const double phi = radians(latitude);
    const double year = annual_energy(orbit, phi);
    const struct {
      double from, to;
      double turns;
      double rest_from, rest_to;
    } cases[] = {{0, 360, 1, 0, 0},          {37, 1117, 3, 37, 37},           {-7e4, 400, 195, 200, 400},
                 {-1e8, 0, 277777, 80, 360}, {-1e12, 0, 2777777777, 80, 360}, {1e12, 1e12 + 7200.5, 20, 280, 280.5}};
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << latitude << ": " << c.from << " to " << c.to);
      const IntervalInsolation span = insolation_between_true_longitudes(orbit, c.from, c.to, phi, so);
      const IntervalInsolation rest = insolation_between_true_longitudes(orbit, c.rest_from, c.rest_to, phi, so);
      const double energy = c.turns * year + rest.energy_GJ_m2;
      const double days = c.turns * year_days + rest.days;
      EXPECT_NEAR(span.energy_GJ_m2, energy, 1e-12 * energy);
      EXPECT_NEAR(span.days, days, 1e-12 * days);
      EXPECT_NEAR(span.mean, energy * 1e9 / (days * day_seconds), 1e-12 * span.mean);
    }
    // The span of the largest longitudes: finite, and its mean the year's.
    const IntervalInsolation widest = insolation_between_true_longitudes(orbit, -1e300, 1e300, phi, so);
    EXPECT_TRUE(std::isfinite(widest.energy_GJ_m2));
    EXPECT_NEAR(widest.mean, year * 1e9 / (year_days * day_seconds), 1e-9 * widest.mean);
  }
}

// By Kepler's second law the time spent per degree grows with the square of the distance, while
// the flux falls with that square, so the two cancel in the energy. The eccentricity must be the
// same in both orbits, since it still enters the energy as a constant factor.
TEST(InsolationBetweenTrueLongitudes, EnergyDoesNotDependOnThePerihelionButTheMeanDoes) {
  const Orbit perihelion_in_winter = orbit_with_sun_perihelion(0.06, 280.0, 23.44);
  const Orbit perihelion_in_summer = orbit_with_sun_perihelion(0.06, 100.0, 23.44);
  for (double latitude : {-40.0, 0.0, 65.0}) {
    SCOPED_TRACE(latitude);
    const double phi = radians(latitude);
    // The interval 60 to 150 contains longitude 100, which is the aphelion of the first orbit and
    // the perihelion of the second.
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
      // The summed year covers 300 to 660 degrees, so an interval that starts below 300 is looked
      // up one turn later: 0 to 90 becomes 360 to 450, while 330 to 400 stays as it is.
      const double shift = interval.from < 300 ? 360 : 0;
      const double summed =
          steps.energy_between(radians(interval.from + shift), radians(interval.to + shift)) * gj_per_so_day;
      const double energy =
          insolation_between_true_longitudes(orbit, interval.from, interval.to, radians(latitude), so).energy_GJ_m2;
      // The absolute term leaves room for rounding where the sum is zero. At latitude 85 the
      // interval 200 to 250 is all polar night: the declination is already about -8 degrees at
      // 200, below the limit of -5.
      EXPECT_NEAR(energy, summed, 1e-4 * summed + 1e-12);
    }
  }
}

// No time, no energy; the mean over an instant is the insolation of that day.
TEST(InsolationBetweenTrueLongitudes, TheSameLongitudeTwiceIsTheDailyValue) {
  const Orbit orbit = testing::recent_orbit();
  for (double longitude : {50.0, 410.0, -310.0}) {
    const IntervalInsolation empty = insolation_between_true_longitudes(orbit, longitude, longitude, 0.5, so);
    EXPECT_EQ(empty.energy_GJ_m2, 0.0);
    EXPECT_EQ(empty.days, 0.0);
    EXPECT_NEAR(empty.mean, daily_insolation_true(orbit, 50.0, 0.5, so), 1e-12 * empty.mean) << longitude;
  }
  EXPECT_TRUE(std::isnan(insolation_between_true_longitudes(testing::recent_orbit(), 0, 50, 2.0, so).energy_GJ_m2));
}

}  // namespace
}  // namespace kerbonix
