// Time along the orbit: the length of the year, and the time the Sun takes between two
// true longitudes by Kepler's equation, exactly in both directions.
#pragma once

#include "astro/orbit.h"

namespace kerbonix {

inline constexpr double year_days = 365.2422;
inline constexpr double day_seconds = 86400;

// The Sun's mean anomaly, in radians, at true longitude lambda (radians): it grows
// by 2 pi in each turn of lambda, from 0 at perihelion.
double mean_anomaly_at(double lambda, const SunOrbit& sun);

// That mean anomaly and its derivative in lambda, (1 - e^2)^(3/2) / (1 + e cos v)^2 for
// the true anomaly v.
struct MeanAnomaly {
  double value;
  double slope;
};
MeanAnomaly mean_anomaly_and_slope(double lambda, const SunOrbit& sun);

// The inverse: the true longitude (radians, with the whole turns of the mean anomaly) at
// mean anomaly mean_anomaly, Kepler's equation M = E - e sin E solved by Newton's method
// from E = M + e sin M until a step is at most 1e-15. NaN where it does not converge
// within 100 steps, and for e outside [0, 1).
double true_longitude_at_mean_anomaly(double mean_anomaly, const SunOrbit& sun);

// The days from true longitude lambda1 to lambda2 (radians), which may lie more than a
// turn apart; negative when lambda2 < lambda1. For a year of year_length days, or of
// year_days.
double days_between_true_longitudes(double lambda1, double lambda2, const SunOrbit& sun, double year_length);
double days_between_true_longitudes(double lambda1, double lambda2, const SunOrbit& sun);

// The true longitude (radians, not reduced) the Sun reaches `days` after the vernal
// equinox, for a year of year_length days: the inverse of the days from longitude 0.
double true_longitude_after_equinox(double days, const SunOrbit& sun, double year_length);

}  // namespace kerbonix
