// The true longitudes where polar day or polar night begins or ends at a latitude:
// where the daily insolation stops being smooth in the true longitude.
#pragma once

#include <vector>

#include "astro/orbit.h"

namespace kerbonix {

// Those longitudes strictly between lambda1 and lambda2 (radians, lambda1 < lambda2,
// any number of turns apart), in increasing order: where |declination| = pi/2 - |latitude|,
// that is sin(lambda) = +-cos(latitude) / sin(obliquity).
std::vector<double> polar_boundaries_between(double lambda1, double lambda2, const SunOrbit& sun, double latitude);

}  // namespace kerbonix
