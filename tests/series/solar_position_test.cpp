// The Sun's position at instants of 2025 against the low-precision solar coordinates
// of the Astronomical Almanac (good to 0.01 degrees and 0.1 minutes of time from 1950
// to 2050): the declination and the equation of time, for the orbit of 2025 and for
// that of 1950.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/daylight.h"
#include "astro/orbital_time.h"
#include "astro/solar_time.h"
#include "series/orbital_series.h"
#include "series/series_coefficients.h"

namespace kerbonix {
namespace {

struct AlmanacSun {
  double declination_deg;
  double equation_of_time_minutes;
};

// n days from 2000-01-01T12:00 (J2000.0), universal time for terrestrial time.
AlmanacSun almanac_sun(double n) {
  const double degree = pi / 180;
  const double mean_longitude = 280.460 + 0.9856474 * n;
  const double mean_anomaly = (357.528 + 0.9856003 * n) * degree;
  const double longitude =
      (mean_longitude + 1.915 * std::sin(mean_anomaly) + 0.020 * std::sin(2 * mean_anomaly)) * degree;
  const double obliquity = (23.439 - 0.0000004 * n) * degree;
  const double right_ascension = std::atan2(std::cos(obliquity) * std::sin(longitude), std::cos(longitude));
  return {std::asin(std::sin(obliquity) * std::sin(longitude)) / degree,
          std::remainder(mean_longitude * degree - right_ascension, 2 * pi) * 720 / pi};
}

struct Agreement {
  double declination_deg;
  double minutes;
};

Agreement largest_differences_over_2025(const SunOrbit& sun) {
  Agreement largest{0, 0};
  const int month_days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= month_days[month - 1]; day += 2) {
      for (int hour = 0; hour < 24; hour += 6) {
        const UtcInstant instant{2025, month, day, hour, 0, 0.0};
        const double lambda = true_longitude_at_instant(instant, sun, year_days);
        const AlmanacSun almanac = almanac_sun(days_since_2000(instant) - 0.5);
        const double declination = solar_declination(lambda, std::sin(sun.obliquity)) * 180 / pi;
        largest.declination_deg = std::fmax(largest.declination_deg, std::fabs(declination - almanac.declination_deg));
        largest.minutes = std::fmax(
            largest.minutes, std::fabs(equation_of_time_minutes(lambda, sun) - almanac.equation_of_time_minutes));
      }
    }
  }
  return largest;
}

SunOrbit sun_in(double years_after_1950) {
  static const SeriesCoefficients coefficients = read_series_coefficients(KERBONIX_DATA_DIRECTORY "/berger1978");
  return sun_orbit(orbit_of(evaluate_orbit(coefficients, years_after_1950)));
}

TEST(SolarPosition, AgreesWithTheAlmanacIn2025) {
  const Agreement of_2025 = largest_differences_over_2025(sun_in(75));
  EXPECT_LT(of_2025.declination_deg, 0.005);
  EXPECT_LT(of_2025.minutes, 0.05);
  // The orbit of 1950 has its perihelion 1.3 degrees behind and the obliquity 0.01 above.
  const Agreement of_1950 = largest_differences_over_2025(sun_in(0));
  EXPECT_LT(of_1950.declination_deg, 0.03);
  EXPECT_LT(of_1950.minutes, 0.25);
}

TEST(SolarPosition, EquationOfTimeThroughThe2025Year) {
  const SunOrbit sun = sun_in(75);
  double lowest = 0;
  double highest = 0;
  for (int day = 1; day <= 365; ++day) {
    const UtcInstant noon{2025, 1, 1, 12, 0, 0.0};
    const double lambda = true_longitude_after_equinox(
        days_since_2000(noon) + day - 1 - march_equinox_days(2025, year_days), sun, year_days);
    const double minutes = equation_of_time_minutes(lambda, sun);
    lowest = std::fmin(lowest, minutes);
    highest = std::fmax(highest, minutes);
  }
  // About -14.2 minutes in mid-February, +16.4 at the start of November.
  EXPECT_NEAR(lowest, -14.2, 0.1);
  EXPECT_NEAR(highest, 16.4, 0.1);
}

}  // namespace
}  // namespace kerbonix
