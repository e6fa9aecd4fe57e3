// The Sun's declination and the kind of day it gives at a latitude: a sunrise and a
// sunset, a whole day of light, or a whole day of night.
#pragma once

#include <cmath>

#include "astro/angle_constants.h"

namespace kerbonix {

// The declination at true longitude lambda, from the sine of the obliquity. Radians.
inline double solar_declination(double lambda, double sin_obliquity) {
  return std::asin(sin_obliquity * std::sin(lambda));
}

enum class Daylight { rise_and_set, polar_day, polar_night, undefined };

// The kind of day at latitude phi for declination delta (radians); undefined only for a
// NaN latitude or declination. Beyond the poles, as typed, the Sun never rises and sets.
inline Daylight daylight_at(double delta, double latitude) {
  const double margin = half_pi - std::fabs(delta);
  if (-margin < latitude && latitude < margin) return Daylight::rise_and_set;
  if (latitude >= half_pi - delta || latitude <= -(delta + half_pi)) return Daylight::polar_day;
  if (latitude <= -(half_pi - delta) || latitude >= delta + half_pi) return Daylight::polar_night;
  return Daylight::undefined;
}

}  // namespace kerbonix
