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

}  // namespace kerbonix
