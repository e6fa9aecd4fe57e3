// The zenith angle from the declination of the day and the hour angle; the Sun's flux
// from its distance at the true longitude.
#include "astro/instant_insolation.h"

#include <cmath>
#include <limits>

#include "astro/angle_constants.h"
#include "astro/daily_insolation.h"
#include "astro/daylight.h"
#include "astro/orbital_longitudes.h"

namespace kerbonix {

SunAtInstant sun_at_instant(double lambda, const SunOrbit& sun, double so) {
  // The second argument is the sine of the obliquity, not the angle itself.
  const double declination = solar_declination(lambda, std::sin(sun.obliquity));
  const double rho = distance_ratio(lambda, sun);
  // Flux goes with the inverse square of the distance: rho = 0.98 gives about 1.041 so.
  return {std::sin(declination), std::cos(declination), so / (rho * rho)};
}

bool instant_defined(const SunOrbit& sun, double latitude_rad, double hours, double so) {
  // Each comparison is false for a NaN, so a NaN latitude, hour, so or eccentricity is refused
  // too.
  return std::fabs(latitude_rad) <= half_pi && hours >= 0 && hours <= 24 && so >= 0 && sun.eccentricity < 1;
}

// Negative before noon: 6 gives -pi/2, 18 gives pi/2, and 0 and 24 give -pi and pi, whose cosines
// agree.
double hour_angle_at(double hours) { return (hours - 12) * pi / 12; }

InstantInsolation insolation_at_hour_angle(const SunAtInstant& sun, double sin_latitude, double cos_latitude,
                                           double cos_hour_angle) {
  const double cos_zenith = sin_latitude * sun.sin_declination + cos_latitude * sun.cos_declination * cos_hour_angle;
  // Only the flux is cut at the horizon; cos_zenith keeps its sign, so -0.5 gives {0, -0.5}. A NaN
  // cosine fails the test and passes into both fields instead of becoming 0.
  return {cos_zenith < 0 ? 0.0 : sun.flux * cos_zenith, cos_zenith};
}

InstantInsolation instant_insolation(const Orbit& orbit, double true_longitude_deg, double latitude_rad, double hours,
                                     double so) {
  return instant_insolation_at(orbit, true_longitude_radians(true_longitude_deg), latitude_rad, hours, so);
}

InstantInsolation instant_insolation_at(const Orbit& orbit, double lambda, double latitude_rad, double hours,
                                        double so) {
  const SunOrbit sun = sun_orbit(orbit);
  // Tested on the converted orbit, since the eccentricity exists only after sun_orbit.
  if (!instant_defined(sun, latitude_rad, hours, so)) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
  }
  const SunAtInstant at = sun_at_instant(lambda, sun, so);
  return insolation_at_hour_angle(at, std::sin(latitude_rad), std::cos(latitude_rad), std::cos(hour_angle_at(hours)));
}

}  // namespace kerbonix
