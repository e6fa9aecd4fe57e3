// The insolation at one instant: the cosine of the solar zenith angle at a latitude and
// an hour angle, and the flux of the Sun at its distance of the day.
#pragma once

#include "astro/orbit.h"

namespace kerbonix {

struct InstantInsolation {
  double insolation;  // in the unit of so, 0 while the Sun is below the horizon
  double cos_zenith;  // as computed, negative below the horizon
};

// The terms of the Sun's position that all latitudes and hours of an instant share.
struct SunAtInstant {
  double sin_declination;
  double cos_declination;
  double flux;  // so / rho^2
};
SunAtInstant sun_at_instant(double lambda, const SunOrbit& sun, double so);

// The hour angle, in radians, at local solar time `hours` (12 at noon): 15 degrees an hour.
double hour_angle_at(double hours);

// cos Z = sin(phi) sin(delta) + cos(phi) cos(delta) cos(H), and the flux times cos Z.
InstantInsolation insolation_at_hour_angle(const SunAtInstant& sun, double sin_latitude, double cos_latitude,
                                           double cos_hour_angle);

// At a true longitude in degrees, a latitude in radians and local solar time `hours`,
// 0 to 24. NaN beyond the poles, for hours outside 0 to 24, so < 0 or an orbit that is
// not one.
InstantInsolation instant_insolation(const Orbit& orbit, double true_longitude_deg, double latitude_rad, double hours,
                                     double so);

// Whether an instant has a value: a latitude (radians) within the poles, hours 0 to 24,
// so >= 0 and an orbit that is one.
bool instant_defined(const SunOrbit& sun, double latitude_rad, double hours, double so);

// The same at a true longitude lambda in radians.
InstantInsolation instant_insolation_at(const Orbit& orbit, double lambda, double latitude_rad, double hours,
                                        double so);

}  // namespace kerbonix
