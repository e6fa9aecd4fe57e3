// The eccentricity and perihelion longitude formed once for all insolation operations.
#include "astro/sun_orbit.h"

#include <cmath>

#include "astro/angle_constants.h"

namespace kerbonix {

double eccentricity_from_components(double ecc_cos_peri, double ecc_sin_peri) {
  return std::sqrt(ecc_sin_peri * ecc_sin_peri + ecc_cos_peri * ecc_cos_peri);
}

SunOrbit sun_orbit(double ecc_cos_peri, double ecc_sin_peri, double precession) {
  SunOrbit orbit;
  orbit.eccentricity = eccentricity_from_components(ecc_cos_peri, ecc_sin_peri);
  orbit.perihelion_longitude = std::atan2(ecc_sin_peri, ecc_cos_peri) + precession + pi;
  return orbit;
}

}  // namespace kerbonix
