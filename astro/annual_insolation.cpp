// The global annual mean: a quarter of the solar constant, raised by the eccentricity.
#include "astro/annual_insolation.h"

#include <cmath>

namespace kerbonix {

double annual_mean_insolation(const Orbit& orbit, double so) {
  const double e = eccentricity_from_components(orbit.ecc_cos_peri, orbit.ecc_sin_peri);
  return so / (std::sqrt(1 - e * e) * 4);
}

}  // namespace kerbonix
