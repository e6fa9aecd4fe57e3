// Conversions between the Sun's true longitude and its mean longitude: truncated
// series in the eccentricity, about the Sun's longitude at perihelion. Radians.
#pragma once

namespace kerbonix {

// The mean longitude of the Sun at true longitude lambda. Only first-order inverse
// of true_longitude_from_mean: a round trip misses by a term of order e^2.
double mean_longitude_from_true(double lambda, double e, double perihelion_longitude);

// The true longitude of the Sun at mean longitude mean_lambda (equation of the
// centre to third order in e).
double true_longitude_from_mean(double mean_lambda, double e, double perihelion_longitude);

// The mean longitude at the vernal equinox, from which mean longitudes are counted.
double equinox_mean_longitude(double e, double perihelion_longitude);

// The true longitude, in radians, at a true longitude in degrees, and at a mean
// longitude in degrees counted from the vernal equinox.
double true_longitude_radians(double true_longitude_deg);
double true_longitude_at_mean(double mean_longitude_deg, double e, double perihelion_longitude, double equinox_mean);

}  // namespace kerbonix
