// The daily insolation formula: sunrise and sunset through the sunset hour angle,
// or a whole day of light or of night near the poles.
#include "astro/daily_insolation_terms.h"

#include <cmath>
#include <limits>

#include "astro/angle_constants.h"
#include "astro/daylight.h"

namespace kerbonix {

namespace {

// Radians: below it, a declination at a pole is taken for an equinox's.
constexpr double pole_equinox_declination = 1e-15;

}  // namespace

OrbitTerms orbit_terms(const SunOrbit& sun) {
  return {sun, 1 - sun.eccentricity * sun.eccentricity, std::sin(sun.obliquity)};
}

LatitudeTerms latitude_terms(double latitude, double so) {
  const double sin_latitude = std::sin(latitude);
  return {latitude, sin_latitude, std::cos(latitude), std::tan(latitude), sin_latitude * so, so};
}

double distance_ratio(double lambda, const OrbitTerms& orbit) {
  const SunOrbit& sun = orbit.sun;
  return orbit.one_minus_e2 / (sun.eccentricity * std::cos(lambda - sun.perihelion_longitude) + 1);
}

DayTerms day_terms(double lambda, const OrbitTerms& orbit) {
  const double rho = distance_ratio(lambda, orbit);
  const double declination = solar_declination(lambda, orbit.sin_obliquity);
  const double rho2 = rho * rho;
  return {declination, std::sin(declination), std::cos(declination), std::tan(declination), rho2, rho2 * pi};
}

double daily_insolation(const DayTerms& day, const LatitudeTerms& place) {
  switch (daylight_at(day.declination, place.latitude)) {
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

double day_length_hours(const DayTerms& day, const LatitudeTerms& place) {
  // At a pole the sign of the declination alone makes a polar day or a polar night, and at
  // an equinox the declination is 0 or a rounding off it (4.9e-17 rad at 180 degrees): the
  // day there is 12 hours, the limit of the days at the latitudes next to the pole.
  if (std::fabs(place.latitude) == half_pi && std::fabs(day.declination) < pole_equinox_declination) return 12.0;
  switch (daylight_at(day.declination, place.latitude)) {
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
