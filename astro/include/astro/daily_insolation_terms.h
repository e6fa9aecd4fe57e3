// The daily insolation formula split by the level where each of its terms varies: the
// orbit of a date, the latitude, the Sun's place on a day (a date and a longitude), and
// the remainder at one point. Every term keeps its operations and their order, so a
// value formed from the parts is the same double whichever level formed them.
#pragma once

#include <cmath>
#include <limits>

#include "astro/angle_constants.h"
#include "astro/daylight.h"
#include "astro/orbit.h"

namespace kerbonix {

// The terms of a date.
struct OrbitTerms {
  SunOrbit sun;
  double one_minus_e2;
  double sin_obliquity;
};
OrbitTerms orbit_terms(const SunOrbit& sun);

// The terms of a latitude phi (radians) for the solar constant so.
struct LatitudeTerms {
  double latitude;
  double sin_latitude;
  double cos_latitude;
  double tan_latitude;
  double sin_latitude_so;  // sin(phi) so
  double so;
};
LatitudeTerms latitude_terms(double latitude, double so);

// The Earth-Sun distance in units of the semi-major axis at true longitude lambda.
double distance_ratio(double lambda, const OrbitTerms& orbit);

// The terms of the Sun at true longitude lambda (radians) on the orbit of a date.
struct DayTerms {
  double declination;
  double sin_declination;
  double cos_declination;
  double tan_declination;
  double rho2;     // the squared distance ratio
  double rho2_pi;  // times pi
  DaylightBounds daylight;
};
DayTerms day_terms(double lambda, const OrbitTerms& orbit);

// The daily insolation, in the unit of so, of that day at that latitude. Inline, as is the
// day length, so that a loop over the points of a grid makes no call but the libm's.
inline double daily_insolation(const DayTerms& day, const LatitudeTerms& place) {
  switch (daylight_at(day.daylight, place.latitude)) {
    case Daylight::rise_and_set: {
      const double sunset_hour_angle = std::acos(-(place.tan_latitude * day.tan_declination));
      return (sunset_hour_angle * place.sin_latitude * day.sin_declination +
              place.cos_latitude * day.cos_declination * std::sin(sunset_hour_angle)) *
             place.so / day.rho2_pi;
    }
    case Daylight::polar_day:
      return place.sin_latitude_so * day.sin_declination / day.rho2;
    case Daylight::polar_night:
      return 0.0;
    case Daylight::undefined:
      break;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

// Radians: below it, a declination at a pole is taken for an equinox's.
inline constexpr double pole_equinox_declination = 1e-15;

// The hours between sunrise and sunset of that day at that latitude; 12 at a pole at an
// equinox (a declination within pole_equinox_declination of 0).
inline double day_length_hours(const DayTerms& day, const LatitudeTerms& place) {
  // At a pole the sign of the declination alone makes a polar day or a polar night, and at
  // an equinox the declination is 0 or a rounding off it (4.9e-17 rad at 180 degrees): the
  // day there is 12 hours, the limit of the days at the latitudes next to the pole.
  if (std::fabs(place.latitude) == half_pi && std::fabs(day.declination) < pole_equinox_declination) return 12.0;
  switch (daylight_at(day.daylight, place.latitude)) {
    case Daylight::rise_and_set:
      return 24 * std::acos(-(place.tan_latitude * day.tan_declination)) / pi;
    case Daylight::polar_day:
      return 24.0;
    case Daylight::polar_night:
      return 0.0;
    case Daylight::undefined:
      break;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace kerbonix
