// The terms of the daily insolation formula formed once at each level: the orbit's, a
// latitude's and a day's.
#include "astro/daily_insolation_terms.h"

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/daylight.h"

namespace kerbonix {

// Splits the daily formula's trigonometry by what it depends on, so that each part can be formed
// once and reused. An OrbitTerms has to exist before any day's terms, which take the distance and
// declination from it.
OrbitTerms orbit_terms(const SunOrbit& sun) {
  return {sun, 1 - sun.eccentricity * sun.eccentricity, std::sin(sun.obliquity)};
}

LatitudeTerms latitude_terms(double latitude, double so) {
  const double sin_latitude = std::sin(latitude);
  return {latitude, sin_latitude, std::cos(latitude), std::tan(latitude), sin_latitude * so, so};
}

double distance_ratio(double lambda, const OrbitTerms& orbit) {
  const SunOrbit& sun = orbit.sun;
  // With an eccentricity of 0.02 this is 0.9996 / 1.02 = 0.98 at perihelion and 0.9996 / 0.98 =
  // 1.02 half a turn away.
  return orbit.one_minus_e2 / (sun.eccentricity * std::cos(lambda - sun.perihelion_longitude) + 1);
}

DayTerms day_terms(double lambda, const OrbitTerms& orbit) {
  const double rho = distance_ratio(lambda, orbit);
  const double declination = solar_declination(lambda, orbit.sin_obliquity);
  const double rho2 = rho * rho;
  const DaylightBounds daylight = daylight_bounds(declination);
  return {declination, std::sin(declination), std::cos(declination), std::tan(declination), rho2, rho2 * pi, daylight};
}

}  // namespace kerbonix
