// Daily mean insolation at the top of the atmosphere, in the unit of the solar
// constant `so` of the program settings, and its two entry operations.
#pragma once

namespace kerbonix {

// The Earth-Sun distance in units of the semi-major axis at true longitude lambda.
double distance_ratio(double lambda, double e, double perihelion_longitude);

// Insolation averaged over one day at latitude phi, for the Sun at true longitude
// lambda. Angles in radians. A NaN latitude gives NaN.
double daily_insolation(double lambda, double e, double perihelion_longitude, double obliquity,
                        double latitude);

// The terms of the daily formula that depend on the orbit and the place but not on the
// day: formed once where many days share them (the monthly integral).
struct DailyFixedTerms {
  double one_minus_e2;
  double sin_obliquity;
  double sin_latitude;
  double cos_latitude;
  double tan_latitude;
};
DailyFixedTerms daily_fixed_terms(double e, double obliquity, double latitude);

// daily_insolation with its fixed terms formed beforehand; the same value to the bit.
double daily_insolation(double lambda, double e, double perihelion_longitude, double latitude,
                        const DailyFixedTerms& fixed);

// Insolation at a true longitude given in degrees, from the orbital values of a date.
double daily_insolation_true(double true_longitude_deg, double ecc_cos_peri, double ecc_sin_peri,
                             double obliquity, double precession, double latitude_rad);

// Insolation at a mean longitude given in degrees and counted from the vernal equinox.
double daily_insolation_mean(double mean_longitude_deg, double ecc_cos_peri, double ecc_sin_peri,
                             double obliquity, double precession, double latitude_rad);

}  // namespace kerbonix
