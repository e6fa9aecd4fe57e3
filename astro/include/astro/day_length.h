// The length of the day: the hours between sunrise and sunset, without refraction.
#pragma once

#include "astro/orbit.h"

namespace kerbonix {

// At true longitude true_longitude_deg (degrees) and latitude in radians: 0 in polar
// night, 24 in polar day, 12 at a pole when the declination is within 1e-15 rad of 0,
// NaN for a NaN latitude or longitude.
double day_length_hours(const Orbit& orbit, double true_longitude_deg, double latitude_rad);

}  // namespace kerbonix
