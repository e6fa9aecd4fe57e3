// The daily insolation as the quantities of a year evaluate it, many times a year: the
// daily formula in a form with fewer elementary functions (the declination's sine from
// the obliquity's, its cosine and tangent from that sine, the sunset hour angle's sine
// from its cosine), equal to it within a few roundings, and its slope in the true longitude.
#pragma once

#include "astro/daylight.h"
#include "astro/orbit.h"

namespace kerbonix {

// The declination's terms on a day.
struct SolarDay {
  double sin_declination;
  double cos_declination;
  double tan_declination;
};
SolarDay solar_day(double sin_lambda, double sin_obliquity);

struct YearPlace {
  double latitude;  // radians
  double sin_latitude;
  double cos_latitude;
  double tan_latitude;
};
YearPlace year_place(double latitude);

// The daily insolation of a circular orbit, in units of so / pi, at least 0.
double circular_daily(const SolarDay& day, const YearPlace& place);

// Whether the Sun stays up all day (polar day) or below the horizon (polar night), as
// circular_daily has it: there that insolation is pi sin(latitude) sin(declination), or 0.
Daylight daylight_of(const SolarDay& day, const YearPlace& place);

// That at the declination of the day plus that at the opposite declination, each at
// least 0.
double circular_daily_both_signs(const SolarDay& day, const YearPlace& place);

// The orbit's terms of the daily insolation on an orbit with eccentricity.
struct YearOrbit {
  SunOrbit sun;
  double sin_obliquity;
  double scale;  // so / (pi (1 - e^2)^2)
};
YearOrbit year_orbit(const SunOrbit& sun, double so);

// The terms of a day on that orbit that do not depend on the latitude.
struct OrbitDay {
  SolarDay day;
  double distance_factor;        // so / (pi rho^2)
  double distance_factor_slope;  // its derivative in the true longitude
  double declination_slope;      // that of the declination, times its cosine
};
OrbitDay orbit_day(double lambda, const YearOrbit& orbit);

struct DailyValue {
  double value;  // in the unit of so, at least 0
  double slope;  // its derivative in the true longitude
};
DailyValue daily_value(const OrbitDay& day, const YearPlace& place);
DailyValue daily_value(double lambda, const YearOrbit& orbit, const YearPlace& place);

}  // namespace kerbonix
