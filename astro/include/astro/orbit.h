// The orbit of one date as the tables give it, and the orbit seen from the Earth that
// the insolation formulas use: eccentricity, the Sun's perihelion longitude, obliquity.
#pragma once

namespace kerbonix {

// The four orbital values of a date, in double precision.
struct Orbit {
  double ecc_cos_peri = 0.0;  // e cos(varpi), varpi the perihelion longitude in the tables' frame
  double ecc_sin_peri = 0.0;  // e sin(varpi)
  double obliquity = 0.0;     // radians
  double precession = 0.0;    // radians, not reduced
};

struct SunOrbit {
  double eccentricity = 0.0;
  double perihelion_longitude = 0.0;  // radians from the vernal equinox of date, not reduced
  double obliquity = 0.0;             // radians
};

// e = sqrt(ecc_sin_peri^2 + ecc_cos_peri^2).
double eccentricity_from_components(double ecc_cos_peri, double ecc_sin_peri);

// The tables' perihelion longitude carried to the equinox of date by the precession and
// turned by half a revolution: the Sun's perihelion seen from the Earth.
SunOrbit sun_orbit(const Orbit& orbit);

// The longitude of perihelion of the Earth from the moving equinox, in radians, not
// reduced: half a revolution from the Sun's perihelion longitude (102.04 degrees in 1950
// for the bundled solution, where the Sun's is 282.04).
double earth_perihelion_longitude(const SunOrbit& sun);

}  // namespace kerbonix
