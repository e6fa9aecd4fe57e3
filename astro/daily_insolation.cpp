// The daily insolation formula: sunrise and sunset through the sunset hour angle,
// or a whole day of light or of night near the poles.
#include "astro/daily_insolation.h"

#include <cmath>
#include <limits>

#include "astro/angle_constants.h"
#include "astro/daylight.h"
#include "astro/orbital_longitudes.h"

namespace kerbonix {

namespace {

double distance_ratio_of(double one_minus_e2, double lambda, const SunOrbit& sun) {
  return one_minus_e2 / (sun.eccentricity * std::cos(lambda - sun.perihelion_longitude) + 1);
}

}  // namespace

double distance_ratio(double lambda, const SunOrbit& sun) {
  return distance_ratio_of(1 - sun.eccentricity * sun.eccentricity, lambda, sun);
}

DailyFixedTerms daily_fixed_terms(const SunOrbit& sun, double latitude) {
  return {1 - sun.eccentricity * sun.eccentricity, std::sin(sun.obliquity), std::sin(latitude), std::cos(latitude),
          std::tan(latitude)};
}

double daily_insolation(double lambda, const SunOrbit& sun, double latitude, double so) {
  return daily_insolation(lambda, sun, latitude, daily_fixed_terms(sun, latitude), so);
}

double daily_insolation(double lambda, const SunOrbit& sun, double latitude, const DailyFixedTerms& fixed, double so) {
  const double rho = distance_ratio_of(fixed.one_minus_e2, lambda, sun);
  const double declination = solar_declination(lambda, fixed.sin_obliquity);
  switch (daylight_at(declination, latitude)) {
    case Daylight::rise_and_set: {
      const double sunset_hour_angle = std::acos(-(fixed.tan_latitude * std::tan(declination)));
      return (sunset_hour_angle * fixed.sin_latitude * std::sin(declination) +
              fixed.cos_latitude * std::cos(declination) * std::sin(sunset_hour_angle)) *
             so / (rho * rho * pi);
    }
    case Daylight::polar_day:
      return fixed.sin_latitude * so * std::sin(declination) / (rho * rho);
    case Daylight::polar_night:
      return 0.0;
    case Daylight::undefined:
      break;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

double daily_insolation_true(const Orbit& orbit, double true_longitude_deg, double latitude_rad, double so) {
  const SunOrbit sun = sun_orbit(orbit);
  const double lambda = true_longitude_deg * pi / 180;
  return daily_insolation(lambda, sun, latitude_rad, so);
}

double daily_insolation_mean(const Orbit& orbit, double mean_longitude_deg, double latitude_rad, double so) {
  const SunOrbit sun = sun_orbit(orbit);
  const double mean_from_equinox = mean_longitude_deg * pi / 180;
  const double equinox_mean_longitude = mean_longitude_from_true(0, sun.eccentricity, sun.perihelion_longitude);
  const double mean_lambda = equinox_mean_longitude + mean_from_equinox;
  const double lambda = true_longitude_from_mean(mean_lambda, sun.eccentricity, sun.perihelion_longitude);
  return daily_insolation(lambda, sun, latitude_rad, so);
}

}  // namespace kerbonix
