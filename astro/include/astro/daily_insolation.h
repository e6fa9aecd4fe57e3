// Daily mean insolation at the top of the atmosphere, in the unit of the solar constant
// so, and its two entry operations.
#pragma once

#include "astro/daily_insolation_terms.h"
#include "astro/orbit.h"

namespace kerbonix {

// The Earth-Sun distance in units of the semi-major axis at true longitude lambda.
double distance_ratio(double lambda, const SunOrbit& sun);

// Insolation averaged over one day at latitude phi, for the Sun at true longitude
// lambda. Angles in radians. A NaN latitude gives NaN.
double daily_insolation(double lambda, const SunOrbit& sun, double latitude, double so);

// The terms of the daily formula that depend on the orbit and the place but not on the
// day: formed once where many days share them (the integrals over days).
struct DailyFixedTerms {
  OrbitTerms orbit;
  LatitudeTerms place;
};
DailyFixedTerms daily_fixed_terms(const SunOrbit& sun, double latitude, double so);

// daily_insolation with its fixed terms formed beforehand; the same value to the bit.
double daily_insolation(double lambda, const DailyFixedTerms& fixed);

// At a pole, within a rounding of the equinox, the polar-day formula gives a rounding's
// worth below 0; the integrals over the year count such a value as 0. NaN stays NaN.
inline double at_least_zero(double w) { return w < 0 ? 0.0 : w; }

// Insolation at a true longitude given in degrees.
double daily_insolation_true(const Orbit& orbit, double true_longitude_deg, double latitude_rad, double so);

// Insolation at a mean longitude given in degrees and counted from the vernal equinox.
double daily_insolation_mean(const Orbit& orbit, double mean_longitude_deg, double latitude_rad, double so);

}  // namespace kerbonix
