// The global annual mean: a quarter of the solar constant, raised by the eccentricity.
#include "astro/annual_insolation.h"

#include <cmath>

#include "astro/sun_orbit.h"
#include "solution/program_settings.h"

namespace kerbonix {

double annual_mean_insolation(double ecc_cos_peri, double ecc_sin_peri) {
  const double e = eccentricity_from_components(ecc_cos_peri, ecc_sin_peri);
  return settings().so / (std::sqrt(1 - e * e) * 4);
}

}  // namespace kerbonix
