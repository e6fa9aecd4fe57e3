// The daily insolation formula split by the level where each of its terms varies: the
// orbit of a date, the latitude, the Sun's place on a day (a date and a longitude), and
// the remainder at one point. Every term keeps its operations and their order, so a
// value formed from the parts is the same double whichever level formed them.
#pragma once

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
};
DayTerms day_terms(double lambda, const OrbitTerms& orbit);

// The daily insolation, in the unit of so, of that day at that latitude.
double daily_insolation(const DayTerms& day, const LatitudeTerms& place);

// The hours between sunrise and sunset of that day at that latitude; 12 at a pole at an
// equinox (a declination within 1e-15 rad of 0).
double day_length_hours(const DayTerms& day, const LatitudeTerms& place);

}  // namespace kerbonix
