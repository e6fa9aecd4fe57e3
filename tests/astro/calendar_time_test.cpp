// Calendar time and true longitude: linear on a circular orbit, Kepler's equation in
// both directions against a Newton solution written apart, the round trip, and the
// equinox at its anchor a year apart.
#include "astro/calendar_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/orbital_time.h"
#include "tests/support/kepler_by_newton.h"

namespace kerbonix {
namespace {

const CalendarKind kinds[] = {CalendarKind::noleap, CalendarKind::day360, CalendarKind::tropical};

TEST(CalendarTime, CircularOrbitIsLinear) {
  const SunOrbit circular{0.0, 4.0, 0.41};
  for (CalendarKind kind : kinds) {
    const Calendar calendar = make_calendar(kind, 365.25, 100.0);
    for (double time : {0.25, 50.5, 100.0, 181.3, 359.99}) {
      SCOPED_TRACE(::testing::Message() << calendar_name(kind) << " " << time);
      // The calendar year is one turn, counted from the equinox at 100.
      const double expected = 2 * pi * (time - 100.0) / calendar.year_length;
      EXPECT_NEAR(true_longitude_at_calendar_time(calendar, circular, time), expected, 1e-13);
      const CalendarDate date = calendar_date_at_true_longitude(calendar, circular, expected);
      EXPECT_NEAR(date.time, time, 1e-11);
      EXPECT_EQ(date.day, static_cast<int>(std::floor(time)) + 1);
    }
  }
}

TEST(CalendarTime, KeplersEquationBothWays) {
  for (double e : {0.0, 0.0167, 0.06, 0.3, 0.9}) {
    const SunOrbit sun{e, 0.7, 0.41};
    for (double mean_anomaly : {-3.0, -0.2, 0.0, 0.1, 1.0, 2.5, 3.1, pi, 4.0, 6.0, 20.0}) {
      SCOPED_TRACE(::testing::Message() << e << " " << mean_anomaly);
      const double lambda = true_longitude_at_mean_anomaly(mean_anomaly, sun);
      const double expected = testing::true_anomaly_by_newton(mean_anomaly, e) + 0.7;
      EXPECT_NEAR(std::remainder(lambda - expected, 2 * pi), 0.0, 1e-12);
      // The turns of the mean anomaly are kept in the longitude.
      EXPECT_NEAR(mean_anomaly_at(lambda, sun), mean_anomaly, 1e-12);
    }
  }
  EXPECT_TRUE(std::isnan(true_longitude_at_mean_anomaly(1.0, SunOrbit{1.0, 0.0, 0.4})));
  EXPECT_TRUE(std::isnan(true_longitude_at_mean_anomaly(std::nan(""), SunOrbit{0.1, 0.0, 0.4})));
}

TEST(CalendarTime, RoundTripsAndTheEquinoxAYearApart) {
  const SunOrbit orbits[] = {{0.0167, 4.94, 0.409}, {0.0394, 1.38, 0.42}, {0.06, 0.3, 0.38}};
  for (const SunOrbit& sun : orbits) {
    for (CalendarKind kind : kinds) {
      const Calendar calendar = make_calendar(kind, 365.2422);
      SCOPED_TRACE(::testing::Message() << calendar_name(kind) << " e = " << sun.eccentricity);
      // Within a rounding of 0 the time may come back a rounding below Y: the same instant.
      const auto cyclic_difference = [&calendar](double a, double b) {
        return std::remainder(a - b, calendar.year_length);
      };
      for (double time = 0.0; time < calendar.year_length; time += 7.3) {
        const double lambda = true_longitude_at_calendar_time(calendar, sun, time);
        EXPECT_NEAR(cyclic_difference(calendar_date_at_true_longitude(calendar, sun, lambda).time, time), 0, 1e-12);
        EXPECT_NEAR(cyclic_difference(calendar_date_at_true_longitude(calendar, sun, lambda - 4 * pi).time, time), 0,
                    1e-12);
      }
      EXPECT_NEAR(true_longitude_at_calendar_time(calendar, sun, calendar.equinox), 0.0, 1e-15);
      EXPECT_NEAR(true_longitude_at_calendar_time(calendar, sun, calendar.equinox + calendar.year_length), 2 * pi,
                  1e-14);
      EXPECT_EQ(calendar_date_at_true_longitude(calendar, sun, 0.0).time, calendar.equinox);
      // The orbit's year from equinox to equinox.
      EXPECT_NEAR(orbit_days_since_equinox(calendar, calendar.equinox + calendar.year_length), 365.2422, 1e-12);
    }
  }
}

TEST(CalendarTime, TheLastDayOfTheTropicalYear) {
  const SunOrbit sun{0.0167, 4.94, 0.409};
  const Calendar tropical = make_calendar(CalendarKind::tropical, 365.2422);
  const double lambda = true_longitude_at_calendar_time(tropical, sun, 365.1);
  const CalendarDate date = calendar_date_at_true_longitude(tropical, sun, lambda);
  EXPECT_NEAR(date.time, 365.1, 1e-10);
  EXPECT_EQ(date.day, 366);
}

}  // namespace
}  // namespace kerbonix
