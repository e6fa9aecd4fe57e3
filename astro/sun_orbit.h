// The eccentricity and the Sun's perihelion longitude of one date, derived from the
// eccentricity components and the precession of the orbital tables.
#pragma once

namespace kerbonix {

struct SunOrbit {
  double eccentricity = 0.0;
  double perihelion_longitude = 0.0;  // radians from the vernal equinox of date, not reduced
};

// e = sqrt(ecc_sin_peri^2 + ecc_cos_peri^2).
double eccentricity_from_components(double ecc_cos_peri, double ecc_sin_peri);

// The orbit seen from the Earth: the tables' perihelion longitude carried to the
// equinox of date by the precession and turned by half a revolution.
SunOrbit sun_orbit(double ecc_cos_peri, double ecc_sin_peri, double precession);

}  // namespace kerbonix
