/*
 * Gathers an orbit's elements in degrees, with the perihelion longitude brought within a turn and
 * its sine times the eccentricity left as a pure number.
 */
#include "astro/orbital_elements.h"

#include <cmath>

#include "astro/degrees.h"

namespace kerbonix {

OrbitalElements orbital_elements(const Orbit& orbit) {
  const SunOrbit sun = sun_orbit(orbit);
  const double perihelion = earth_perihelion_longitude(sun);
  return {sun.eccentricity, degrees_from_radians(orbit.obliquity),
          degrees_within_turn(degrees_from_radians(perihelion)), sun.eccentricity * std::sin(perihelion),
          degrees_from_radians(orbit.precession)};
}

}  // namespace kerbonix
