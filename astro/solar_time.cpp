// The mean longitude as the perihelion's longitude plus the mean anomaly; the right
// ascension from the true longitude and the obliquity.
#include "astro/solar_time.h"

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/orbital_time.h"

namespace kerbonix {

namespace {

constexpr double minutes_per_radian = 720 / pi;  // a turn is 1440 minutes of time

}  // namespace

double march_equinox_days(int year, double year_length) { return equinox_2000_days + (year - 2000) * year_length; }

double true_longitude_at_instant(const UtcInstant& instant, const SunOrbit& sun, double year_length) {
  const double days = days_since_2000(instant) - march_equinox_days(instant.year, year_length);
  return true_longitude_after_equinox(days, sun, year_length);
}

double equation_of_time_minutes(double lambda, const SunOrbit& sun) {
  const double mean_longitude = sun.perihelion_longitude + mean_anomaly_at(lambda, sun);
  const double right_ascension = std::atan2(std::cos(sun.obliquity) * std::sin(lambda), std::cos(lambda));
  return std::remainder(mean_longitude - right_ascension, 2 * pi) * minutes_per_radian;
}

double local_solar_hours(double utc_hours, double east_longitude_deg, double equation_of_time_minutes) {
  const double hours = std::fmod(utc_hours + east_longitude_deg / 15 + equation_of_time_minutes / 60, 24.0);
  const double within_day = hours < 0 ? hours + 24 : hours;
  return within_day >= 24 ? 0.0 : within_day;
}

}  // namespace kerbonix
