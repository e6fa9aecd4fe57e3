// The two longitude series. Every product and sum runs left to right as written
// in the coefficients; the terms are kept apart so that no operation is reordered.
#include "astro/orbital_longitudes.h"

#include <cmath>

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

}  // namespace kerbonix
