// The angular months against the orbit they come from: the arcs are those of the
// noleap months at the 1950 orbit of the 1978 series, and there their means are the
// noleap monthly means.
#include "astro/angular_months.h"

#include <gtest/gtest.h>

#include "astro/angle_constants.h"
#include "astro/calendar_insolation.h"
#include "astro/calendar_time.h"
#include "astro/degrees.h"
#include "astro/orbital_time.h"
#include "series/orbital_series.h"
#include "series/series_coefficients.h"

namespace kerbonix {
namespace {

// Time 0 of the series is 1950. Each call reads the coefficients afresh, so the arcs are held
// against the series itself and not against a stored orbit.
Orbit orbit_of_1950() {
  return orbit_of(evaluate_orbit(read_series_coefficients(KERBONIX_DATA_DIRECTORY "/berger1978"), 0.0));
}

TEST(AngularMonths, ArcsOfTheNoleapMonthsIn1950) {
  const SunOrbit sun = sun_orbit(orbit_of_1950());
  const Calendar noleap = make_calendar(CalendarKind::noleap, year_days);
  double turned = 0;
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    const double start = true_longitude_at_calendar_time(noleap, sun, noleap.month_starts[month - 1]);
    EXPECT_NEAR(angular_month_starts_deg[month - 1], degrees_within_turn(start / pi * 180), 1e-10);
    const AngularArc arc = angular_month_arc(month);
    // An arc across 0 degrees must run on past 360: one from 350 to 10 would add -340 to the sum
    // instead of 20, leaving it a whole turn short.
    EXPECT_GT(arc.to_deg, arc.from_deg);
    turned += arc.to_deg - arc.from_deg;
  }
  EXPECT_NEAR(turned, 360, 1e-12);
}

TEST(AngularMonths, In1950TheyAreTheNoleapMonths) {
  const Orbit orbit = orbit_of_1950();
  const Calendar noleap = make_calendar(CalendarKind::noleap, year_days);
  constexpr double so = 1365;
  for (double latitude : {-90.0, -60.0, 0.0, 45.0, 75.0, 90.0}) {
    const double phi = latitude * pi / 180;
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE(::testing::Message() << latitude << " " << month);
      const double calendar = calendar_month_insolation(noleap, orbit, month, phi, so);
      const IntervalInsolation angular = angular_month_insolation(orbit, month, phi, so);
      // The tolerance scales with the calendar mean, so in a month whose mean is 0 the two must be
      // equal.
      EXPECT_NEAR(angular.mean, calendar, 1e-10 * calendar);
      const double days = noleap.month_starts[month] - noleap.month_starts[month - 1];
      // The noleap months share out 365 days and the arcs a year of year_days, so a 31-day month
      // must last 31 * year_days / 365.
      EXPECT_NEAR(angular.days, days * year_days / 365, 1e-9);
    }
  }
  EXPECT_TRUE(std::isnan(angular_month_insolation(orbit, 13, 0.0, so).mean));
}

}  // namespace
}  // namespace kerbonix
