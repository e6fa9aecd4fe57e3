// Orbits used by several astronomy tests.
#pragma once

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/orbit.h"

namespace kerbonix::testing {

inline double radians(double degrees) { return degrees * pi / 180; }

// Eccentricity e and the Sun's perihelion longitude (degrees from the equinox of
// date) reached with zero precession: the tables' perihelion lies half a turn away.
inline Orbit orbit_with_sun_perihelion(double e, double sun_perihelion_deg, double obliquity_deg) {
  const double table_perihelion = radians(sun_perihelion_deg - 180);
  return {e * std::cos(table_perihelion), e * std::sin(table_perihelion), radians(obliquity_deg), 0.0};
}

// e = 0.016704, obliquity 23.44 degrees, Sun's perihelion 282.94 degrees.
inline Orbit recent_orbit() { return orbit_with_sun_perihelion(0.016704, 282.94, 23.44); }

}  // namespace kerbonix::testing
