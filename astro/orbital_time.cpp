// Kepler's equation from the true anomaly: the eccentric anomaly through the half-angle
// tangent, then the mean anomaly, with whole turns counted apart.
#include "astro/orbital_time.h"

#include <cmath>

#include "astro/angle_constants.h"

namespace kerbonix {

double mean_anomaly_at(double lambda, const SunOrbit& sun) {
  const double e = sun.eccentricity;
  const double true_anomaly = lambda - sun.perihelion_longitude;
  const double turns = std::round(true_anomaly / (2 * pi));
  const double v = true_anomaly - turns * (2 * pi);  // within half a turn of 0
  const double eccentric_anomaly =
      2 * std::atan2(std::sqrt(1 - e) * std::sin(0.5 * v), std::sqrt(1 + e) * std::cos(0.5 * v));
  return eccentric_anomaly - e * std::sin(eccentric_anomaly) + turns * (2 * pi);
}

double days_between_true_longitudes(double lambda1, double lambda2, const SunOrbit& sun) {
  return (mean_anomaly_at(lambda2, sun) - mean_anomaly_at(lambda1, sun)) * year_days / (2 * pi);
}

}  // namespace kerbonix
