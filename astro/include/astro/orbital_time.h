// Time along the orbit: the length of the year, and the time the Sun takes between two
// true longitudes by Kepler's equation.
#pragma once

#include "astro/orbit.h"

namespace kerbonix {

inline constexpr double year_days = 365.2422;
inline constexpr double day_seconds = 86400;

// The Sun's mean anomaly, in radians, at true longitude lambda (radians): it grows
// by 2 pi in each turn of lambda, from 0 at perihelion.
double mean_anomaly_at(double lambda, const SunOrbit& sun);

// The days from true longitude lambda1 to lambda2 (radians), which may lie more than a
// turn apart; negative when lambda2 < lambda1.
double days_between_true_longitudes(double lambda1, double lambda2, const SunOrbit& sun);

}  // namespace kerbonix
