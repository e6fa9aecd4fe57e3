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

namespace {

double distance_ratio_of(double one_minus_e2, double lambda, double e, double perihelion_longitude) {
  return one_minus_e2 / (e * std::cos(lambda - perihelion_longitude) + 1);
}

}  // namespace

double distance_ratio(double lambda, double e, double perihelion_longitude) {
  return distance_ratio_of(1 - e * e, lambda, e, perihelion_longitude);
}

DailyFixedTerms daily_fixed_terms(double e, double obliquity, double latitude) {
  return {1 - e * e, std::sin(obliquity), std::sin(latitude), std::cos(latitude), std::tan(latitude)};
}

double daily_insolation(double lambda, double e, double perihelion_longitude, double obliquity,
                        double latitude) {
  return daily_insolation(lambda, e, perihelion_longitude, latitude, daily_fixed_terms(e, obliquity, latitude));
}

double daily_insolation(double lambda, double e, double perihelion_longitude, double latitude,
                        const DailyFixedTerms& fixed) {
  const double so = settings().so;
  const double rho = distance_ratio_of(fixed.one_minus_e2, lambda, e, perihelion_longitude);
  const double declination = std::asin(fixed.sin_obliquity * std::sin(lambda));
  const double margin = half_pi - std::fabs(declination);
  if (-margin < latitude && latitude < margin) {
    const double sunset_hour_angle = std::acos(-(fixed.tan_latitude * std::tan(declination)));
    return (sunset_hour_angle * fixed.sin_latitude * std::sin(declination) +
            fixed.cos_latitude * std::cos(declination) * std::sin(sunset_hour_angle)) *
           so / (rho * rho * pi);
  }
  const bool polar_day = latitude >= half_pi - declination || latitude <= -(declination + half_pi);
  if (polar_day) return fixed.sin_latitude * so * std::sin(declination) / (rho * rho);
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
