// The daily insolation formula: sunrise and sunset through the sunset hour angle,
// or a whole day of light or of night near the poles.
#include "astro/daily_insolation.h"

#include <cmath>
#include <limits>

#include "astro/angle_constants.h"
#include "astro/orbital_longitudes.h"
#include "astro/sun_orbit.h"
#include "solution/program_settings.h"

namespace kerbonix {

double distance_ratio(double lambda, double e, double perihelion_longitude) {
  return (1 - e * e) / (e * std::cos(lambda - perihelion_longitude) + 1);
}

double daily_insolation(double lambda, double e, double perihelion_longitude, double obliquity,
                        double latitude) {
  const double so = settings().so;
  const double rho = distance_ratio(lambda, e, perihelion_longitude);
  const double declination = std::asin(std::sin(obliquity) * std::sin(lambda));
  const double margin = half_pi - std::fabs(declination);
  if (-margin < latitude && latitude < margin) {
    const double sunset_hour_angle = std::acos(-(std::tan(latitude) * std::tan(declination)));
    return (sunset_hour_angle * std::sin(latitude) * std::sin(declination) +
            std::cos(latitude) * std::cos(declination) * std::sin(sunset_hour_angle)) *
           so / (rho * rho * pi);
  }
  const bool polar_day = latitude >= half_pi - declination || latitude <= -(declination + half_pi);
  if (polar_day) return std::sin(latitude) * so * std::sin(declination) / (rho * rho);
  const bool polar_night = latitude <= -(half_pi - declination) || latitude >= declination + half_pi;
  if (polar_night) return 0.0;
  // Only a NaN latitude or declination fails every test above.
  return std::numeric_limits<double>::quiet_NaN();
}

double daily_insolation_true(double true_longitude_deg, double ecc_cos_peri, double ecc_sin_peri,
                             double obliquity, double precession, double latitude_rad) {
  const SunOrbit orbit = sun_orbit(ecc_cos_peri, ecc_sin_peri, precession);
  const double lambda = true_longitude_deg * pi / 180;
  return daily_insolation(lambda, orbit.eccentricity, orbit.perihelion_longitude, obliquity,
                          latitude_rad);
}

double daily_insolation_mean(double mean_longitude_deg, double ecc_cos_peri, double ecc_sin_peri,
                             double obliquity, double precession, double latitude_rad) {
  const SunOrbit orbit = sun_orbit(ecc_cos_peri, ecc_sin_peri, precession);
  const double mean_from_equinox = mean_longitude_deg * pi / 180;
  const double equinox_mean_longitude =
      mean_longitude_from_true(0, orbit.eccentricity, orbit.perihelion_longitude);
  const double mean_lambda = equinox_mean_longitude + mean_from_equinox;
  const double lambda =
      true_longitude_from_mean(mean_lambda, orbit.eccentricity, orbit.perihelion_longitude);
  return daily_insolation(lambda, orbit.eccentricity, orbit.perihelion_longitude, obliquity,
                          latitude_rad);
}

}  // namespace kerbonix
