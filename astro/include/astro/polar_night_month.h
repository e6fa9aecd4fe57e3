// The proof that a month lies wholly in polar night, from a bound on the Sun's
// declination over the month, so that its integral of zeros need not be evaluated.
#pragma once

#include "astro/orbit.h"

namespace kerbonix {

// True only where every daily insolation at latitude phi (radians) for the mean
// longitudes from start to end (radians) takes the polar-night branch and gives 0.
// The bound keeps a margin for rounding: near the edge of polar night, and for any
// value that is not finite, it gives false and the month is integrated.
bool month_proven_in_polar_night(const SunOrbit& sun, double start, double end, double latitude);

}  // namespace kerbonix
