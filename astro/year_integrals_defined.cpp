/*
 * Tells whether the integrals of a year can be computed: finite input, an elliptic orbit, a
 * latitude between the poles; a NaN latitude or eccentricity fails its comparison.
 */
#include "astro/year_integrals_defined.h"

#include <cmath>

#include "astro/angle_constants.h"

namespace kerbonix {

bool year_integrals_defined(const SunOrbit& sun, double latitude, double so) {
  return std::isfinite(sun.perihelion_longitude) && std::isfinite(sun.obliquity) && std::isfinite(so) && so >= 0 &&
         sun.eccentricity >= 0 && sun.eccentricity < 1 && std::fabs(latitude) <= half_pi;
}

}  // namespace kerbonix
