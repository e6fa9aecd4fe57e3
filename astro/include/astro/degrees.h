// Degrees and radians for angles that people read and write (the series' degrees, the
// orbital values shown in degrees), and angles reduced to one turn.
#pragma once

#include <cmath>

#include "astro/angle_constants.h"

namespace kerbonix {

inline constexpr double radians_per_degree = pi / 180.0;

inline double radians_from_degrees(double degrees) { return radians_per_degree * degrees; }
inline double degrees_from_radians(double radians) { return radians / radians_per_degree; }

// The angle in degrees reduced to [0, 360); NaN stays NaN.
inline double degrees_within_turn(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced < 0.0) reduced += 360.0;
  return reduced == 360.0 ? 0.0 : reduced;
}

}  // namespace kerbonix
