// Kepler's equation from the true anomaly: the eccentric anomaly through the half-angle
// tangent, then the mean anomaly, with whole turns counted apart; and back by Newton's
// method on the mean anomaly within half a turn of 0.
#include "astro/orbital_time.h"

#include <cmath>
#include <limits>

#include "astro/angle_constants.h"

namespace kerbonix {

namespace {

// Newton's loop ends once a correction is at most 1e-15 radians; after 100 corrections without
// that, the result is NaN.
constexpr double newton_step_limit = 1e-15;
constexpr int newton_steps = 100;

}  // namespace

double mean_anomaly_at(double lambda, const SunOrbit& sun) {
  const double e = sun.eccentricity;
  const double true_anomaly = lambda - sun.perihelion_longitude;
  // The half-angle form covers a single turn, so whole turns are taken off here and added back at
  // the end: a true anomaly of 7 gives one turn and v = 0.717. The result thus keeps growing with
  // lambda from turn to turn.
  const double turns = std::round(true_anomaly / (2 * pi));
  const double v = true_anomaly - turns * (2 * pi);  // within half a turn of 0
  const double eccentric_anomaly =
      2 * std::atan2(std::sqrt(1 - e) * std::sin(0.5 * v), std::sqrt(1 + e) * std::cos(0.5 * v));
  return eccentric_anomaly - e * std::sin(eccentric_anomaly) + turns * (2 * pi);
}

MeanAnomaly mean_anomaly_and_slope(double lambda, const SunOrbit& sun) {
  const double e = sun.eccentricity;
  const double near = 1 + e * std::cos(lambda - sun.perihelion_longitude);
  const double one_minus_e2 = 1 - e * e;
  // The slope is dM/dlambda, smallest at perihelion, where the Sun's longitude moves fastest, and
  // 1 throughout for a circular orbit.
  return {mean_anomaly_at(lambda, sun), one_minus_e2 * std::sqrt(one_minus_e2) / (near * near)};
}

double true_longitude_at_mean_anomaly(double mean_anomaly, const SunOrbit& sun) {
  const double e = sun.eccentricity;
  // Written as a negation so that a NaN eccentricity is refused too.
  if (!(e >= 0 && e < 1)) return std::numeric_limits<double>::quiet_NaN();
  const double turns = std::round(mean_anomaly / (2 * pi));
  const double m = mean_anomaly - turns * (2 * pi);  // within half a turn of 0
  double eccentric_anomaly = m + e * std::sin(m);
  for (int step = 0;; ++step) {
    // A NaN mean anomaly also ends here, since its corrections never pass the test below.
    if (step == newton_steps) return std::numeric_limits<double>::quiet_NaN();
    const double change =
        (eccentric_anomaly - e * std::sin(eccentric_anomaly) - m) / (1 - e * std::cos(eccentric_anomaly));
    eccentric_anomaly -= change;
    if (std::fabs(change) <= newton_step_limit) break;
  }
  const double v = 2 * std::atan2(std::sqrt(1 + e) * std::sin(0.5 * eccentric_anomaly),
                                  std::sqrt(1 - e) * std::cos(0.5 * eccentric_anomaly));
  return v + sun.perihelion_longitude + turns * (2 * pi);
}

// Signed: negative when lambda2 lies before lambda1. Longitudes 2 pi apart give one year_length,
// because the mean anomaly keeps its whole turns.
double days_between_true_longitudes(double lambda1, double lambda2, const SunOrbit& sun, double year_length) {
  return (mean_anomaly_at(lambda2, sun) - mean_anomaly_at(lambda1, sun)) * year_length / (2 * pi);
}

double days_between_true_longitudes(double lambda1, double lambda2, const SunOrbit& sun) {
  return days_between_true_longitudes(lambda1, lambda2, sun, year_days);
}

// Longitude 0 is the equinox, so its mean anomaly is the starting point; days may be negative or
// exceed a year.
double true_longitude_after_equinox(double days, const SunOrbit& sun, double year_length) {
  return true_longitude_at_mean_anomaly(mean_anomaly_at(0.0, sun) + 2 * pi * days / year_length, sun);
}

}  // namespace kerbonix
