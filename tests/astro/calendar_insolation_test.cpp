// The mean insolation of calendar days and months: the months and the days weighted by
// their lengths give the annual mean in every calendar, the closed form of an upright
// Earth's equator, and the days and months that do not exist.
#include "astro/calendar_insolation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/annual_insolation_at_latitude.h"
#include "tests/support/kepler_by_newton.h"
#include "tests/astro/orbit_cases.h"

namespace kerbonix {
namespace {

using testing::orbit_with_sun_perihelion;
using testing::radians;

constexpr double so = 1365.0;
const CalendarKind kinds[] = {CalendarKind::noleap, CalendarKind::day360, CalendarKind::tropical};

TEST(CalendarInsolation, MonthsWeightedByTheirLengthsGiveTheYear) {
  const Orbit orbits[] = {testing::recent_orbit(), orbit_with_sun_perihelion(0.0394, 95.4, 24.04),
                          orbit_with_sun_perihelion(0.06, 10.0, 22.1)};
  for (const Orbit& orbit : orbits) {
    for (CalendarKind kind : kinds) {
      for (double equinox : {79.5, 3.0}) {
        const Calendar calendar = make_calendar(kind, 365.2422, equinox);
        for (double latitude : {-90.0, -70.0, -23.0, 0.0, 41.0, 65.0, 80.0, 90.0}) {
          SCOPED_TRACE(::testing::Message() << calendar_name(kind) << " " << equinox << " " << latitude);
          const double phi = radians(latitude);
          double weighted = 0;
          for (int month = 1; month <= 12; ++month) {
            const double days = calendar.month_starts[month] - calendar.month_starts[month - 1];
            weighted += calendar_month_insolation(calendar, orbit, month, phi, so) * days;
          }
          const double annual = annual_mean_insolation_at_latitude(orbit, phi, so);
          EXPECT_NEAR(weighted / calendar.year_length, annual, 1e-10 * annual);
        }
      }
    }
  }
}

TEST(CalendarInsolation, DaysWeightedByTheirLengthsGiveTheYear) {
  const Orbit orbit = orbit_with_sun_perihelion(0.0394, 95.4, 24.04);
  for (CalendarKind kind : kinds) {
    const Calendar calendar = make_calendar(kind, 365.2422);
    for (double latitude : {-85.0, 65.0}) {
      SCOPED_TRACE(::testing::Message() << calendar_name(kind) << " " << latitude);
      const double phi = radians(latitude);
      double weighted = 0;
      const int days = calendar_days(calendar);
      for (int day = 1; day < days; ++day) weighted += calendar_day_insolation(calendar, orbit, day, phi, so);
      // The last day of the tropical year is a part of a day, the part within the year.
      const double last = calendar.year_length - (days - 1);
      weighted += calendar_day_insolation(calendar, orbit, days, phi, so) * last;
      const double annual = annual_mean_insolation_at_latitude(orbit, phi, so);
      EXPECT_NEAR(weighted / calendar.year_length, annual, 1e-10 * annual);
    }
  }
}

TEST(CalendarInsolation, EquatorOfAnUprightEarth) {
  // With no obliquity the equator receives so / (pi rho^2); by Kepler's second law its
  // mean over a span is so / (pi sqrt(1 - e^2)) times the span's share of the turn of
  // true longitude over its share of the year.
  const double e = 0.06;
  const double sun_perihelion = 282.9;
  const Orbit orbit = orbit_with_sun_perihelion(e, sun_perihelion, 0.0);
  for (CalendarKind kind : kinds) {
    const Calendar calendar = make_calendar(kind, 365.2422);
    const auto longitude_at = [&](double time) {
      return testing::sun_longitude_after_equinox((time - calendar.equinox) / calendar.year_length, e,
                                                  radians(sun_perihelion));
    };
    for (int day : {1, 80, 172, 300, 360}) {
      SCOPED_TRACE(::testing::Message() << calendar_name(kind) << " day " << day);
      const double turn_share = std::remainder(longitude_at(day) - longitude_at(day - 1), 2 * pi) / (2 * pi);
      const double expected = so / (pi * std::sqrt(1 - e * e)) * turn_share * calendar.year_length;
      EXPECT_NEAR(calendar_day_insolation(calendar, orbit, day, 0.0, so), expected, 1e-12 * expected);
    }
  }
}

TEST(CalendarInsolation, DaysAndMonthsOutsideTheYear) {
  const Orbit orbit = testing::recent_orbit();
  const Calendar noleap = make_calendar(CalendarKind::noleap, 365.2422);
  const Calendar tropical = make_calendar(CalendarKind::tropical, 365.2422);
  EXPECT_TRUE(std::isnan(calendar_day_insolation(noleap, orbit, 0, 0.5, so)));
  EXPECT_TRUE(std::isnan(calendar_day_insolation(noleap, orbit, 366, 0.5, so)));
  EXPECT_FALSE(std::isnan(calendar_day_insolation(tropical, orbit, 366, 0.5, so)));
  EXPECT_TRUE(std::isnan(calendar_month_insolation(noleap, orbit, 0, 0.5, so)));
  EXPECT_TRUE(std::isnan(calendar_month_insolation(noleap, orbit, 13, 0.5, so)));
  EXPECT_TRUE(std::isnan(calendar_month_insolation(noleap, orbit, 1, 2.0, so)));
  EXPECT_TRUE(std::isnan(calendar_month_insolation(noleap, orbit, 1, 0.5, -1.0)));
}

}  // namespace
}  // namespace kerbonix
