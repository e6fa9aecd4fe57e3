// The two longitude series. Every product and sum runs left to right as written
// in the coefficients; the terms are kept apart so that no operation is reordered.
#include "astro/orbital_longitudes.h"

#include <cmath>

#include "astro/angle_constants.h"

namespace kerbonix {

double mean_longitude_from_true(double lambda, double e, double perihelion_longitude) {
  const double beta = std::pow(1 - e * e, 0.5);
  const double a = lambda - perihelion_longitude;
  const double e3 = e * e * e;
  const double k1 = 2 * (0.5 * e + 0.125 * e3) * (beta + 1);
  const double k2 = 0.25 * (e * e) * (beta + 0.5);
  const double k3 = e3 * (beta + 0.3333333333333333);
  return lambda - k1 * std::sin(a) - k2 * std::sin(2 * a) + k3 * std::sin(3 * a);
}

double true_longitude_from_mean(double mean_lambda, double e, double perihelion_longitude) {
  const double a = mean_lambda - perihelion_longitude;
  const double e3 = e * e * e;
  return mean_lambda + (2 * e - 0.25 * e3) * std::sin(a) + 1.25 * (e * e) * std::sin(2 * a) +
         1.0833333333333333 * e3 * std::sin(3 * a);
}

double equinox_mean_longitude(double e, double perihelion_longitude) {
  return mean_longitude_from_true(0, e, perihelion_longitude);
}

double true_longitude_radians(double true_longitude_deg) { return true_longitude_deg * pi / 180; }

double true_longitude_at_mean(double mean_longitude_deg, double e, double perihelion_longitude, double equinox_mean) {
  const double mean_from_equinox = mean_longitude_deg * pi / 180;
  return true_longitude_from_mean(equinox_mean + mean_from_equinox, e, perihelion_longitude);
}

}  // namespace kerbonix
