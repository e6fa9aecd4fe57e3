// Degrees and radians for angles that people read and write (the series' degrees, the
// orbital values shown in degrees, the latitudes asked), and angles reduced to one turn.
#pragma once

#include <cmath>

#include "astro/angle_constants.h"

namespace kerbonix {

inline constexpr double radians_per_degree = pi / 180.0;

inline double radians_from_degrees(double degrees) { return radians_per_degree * degrees; }
inline double degrees_from_radians(double radians) { return radians / radians_per_degree; }

// A latitude in radians as every computation at a place takes it: multiplied by pi,
// then divided by 180. That is not radians_from_degrees, which differs from it in the
// last bit at some whole degrees (41, 46, 59, 67 among them).
inline double latitude_radians(double latitude_deg) { return latitude_deg * pi / 180.0; }

// The angle in degrees reduced to [0, 360); NaN stays NaN.
inline double degrees_within_turn(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced < 0.0) reduced += 360.0;
  return reduced == 360.0 ? 0.0 : reduced;
}

}  // namespace kerbonix
