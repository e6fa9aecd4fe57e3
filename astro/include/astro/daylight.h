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

// The latitudes where a declination delta (radians) changes the kind of day, each formed
// once for the many latitudes of a day.
struct DaylightBounds {
  double rise_and_set_above;  // -(pi/2 - |delta|), strictly above it
  double rise_and_set_below;  // pi/2 - |delta|, strictly below it
  double polar_day_north;     // pi/2 - delta, at and above it
  double polar_day_south;     // -(delta + pi/2), at and below it
  double polar_night_south;   // -(pi/2 - delta), at and below it
  double polar_night_north;   // delta + pi/2, at and above it
};

inline DaylightBounds daylight_bounds(double delta) {
  const double margin = half_pi - std::fabs(delta);
  const double north = half_pi - delta;
  const double south = delta + half_pi;
  return {-margin, margin, north, -south, -north, south};
}

// The kind of day at latitude phi (radians) within those bounds; undefined only for a NaN
// latitude or declination. Beyond the poles, as typed, the Sun never rises and sets.
inline Daylight daylight_at(const DaylightBounds& bounds, double latitude) {
  if (bounds.rise_and_set_above < latitude && latitude < bounds.rise_and_set_below) return Daylight::rise_and_set;
  if (latitude >= bounds.polar_day_north || latitude <= bounds.polar_day_south) return Daylight::polar_day;
  if (latitude <= bounds.polar_night_south || latitude >= bounds.polar_night_north) return Daylight::polar_night;
  return Daylight::undefined;
}

}  // namespace kerbonix
