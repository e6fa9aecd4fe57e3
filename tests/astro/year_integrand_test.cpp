// The daily insolation as the year quantities evaluate it against the daily formula of
// daily_insolation.h, within a few roundings, over latitudes and longitudes with polar
// day and night, the poles and the equator; its slope against a central difference;
// both signs of the declination as the sum of the two.
#include "astro/year_integrand.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/daily_insolation.h"
#include "tests/astro/orbit_cases.h"

namespace kerbonix {
namespace {

using testing::orbit_with_sun_perihelion;
using testing::radians;

constexpr double so = 1365.0;

TEST(YearIntegrand, TheDailyFormulaWithinRoundingsAndItsSlope) {
  for (const Orbit& orbit : {testing::recent_orbit(), orbit_with_sun_perihelion(0.06, 100.0, 35.0)}) {
    const SunOrbit sun = sun_orbit(orbit);
    const YearOrbit terms = year_orbit(sun, so);
    for (int latitude = -90; latitude <= 90; latitude += 5) {
      const YearPlace place = year_place(radians(latitude));
      for (int degree = 0; degree < 360; degree += 7) {
        SCOPED_TRACE(::testing::Message() << latitude << " " << degree);
        const double lambda = radians(degree + 0.5);
        const double expected = at_least_zero(daily_insolation(lambda, sun, place.latitude, so));
        const DailyValue daily = daily_value(lambda, terms, place);
        EXPECT_NEAR(daily.value, expected, 1e-12 * so);
        // The slope, where no polar boundary lies within the difference's step.
        constexpr double h = 1e-6;
        const double before = daily_value(lambda - h, terms, place).value;
        const double after = daily_value(lambda + h, terms, place).value;
        EXPECT_NEAR(daily.slope, (after - before) / (2 * h), 1e-5 * so);
      }
    }
  }
}

TEST(YearIntegrand, BothSignsOfTheDeclinationAreTheSumOfTheTwo) {
  const double sin_obliquity = std::sin(radians(23.44));
  for (int latitude = -90; latitude <= 90; latitude += 10) {
    const YearPlace place = year_place(radians(latitude));
    for (double sin_lambda : {0.0, 0.3, 0.8, 1.0}) {
      SCOPED_TRACE(::testing::Message() << latitude << " " << sin_lambda);
      const double both = circular_daily_both_signs(solar_day(sin_lambda, sin_obliquity), place);
      const double sum = circular_daily(solar_day(sin_lambda, sin_obliquity), place) +
                         circular_daily(solar_day(-sin_lambda, sin_obliquity), place);
      EXPECT_NEAR(both, sum, 1e-14);
    }
  }
}

}  // namespace
}  // namespace kerbonix
