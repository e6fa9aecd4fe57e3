/*
 * Turns the two eccentricity components into polar form: their length is the eccentricity, and
 * their angle leads to the perihelion longitude.
 */
#include "astro/orbit.h"

#include <cmath>

#include "astro/angle_constants.h"

namespace kerbonix {

double eccentricity_from_components(double ecc_cos_peri, double ecc_sin_peri) {
  return std::sqrt(ecc_sin_peri * ecc_sin_peri + ecc_cos_peri * ecc_cos_peri);
}

SunOrbit sun_orbit(const Orbit& orbit) {
  SunOrbit sun;
  sun.eccentricity = eccentricity_from_components(orbit.ecc_cos_peri, orbit.ecc_sin_peri);
  // atan2 gives 0 when both components are 0, so a circular orbit needs no special case.
  sun.perihelion_longitude = std::atan2(orbit.ecc_sin_peri, orbit.ecc_cos_peri) + orbit.precession + pi;
  sun.obliquity = orbit.obliquity;
  return sun;
}

double earth_perihelion_longitude(const SunOrbit& sun) { return sun.perihelion_longitude - pi; }

}  // namespace kerbonix
