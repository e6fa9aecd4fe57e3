// Kepler's equation solved apart from the program's: Newton's method from the mean
// anomaly, many more steps than it needs, and the true anomaly from the ellipse's
// coordinates of the eccentric anomaly; the mean anomaly of a true anomaly by the
// half-angle tangent of the eccentric anomaly.
#pragma once

#include <cmath>
#include <numbers>

namespace kerbonix::testing {

// The true anomaly (radians, within half a turn of 0) at a mean anomaly, for
// eccentricity e.
inline double true_anomaly_by_newton(double mean_anomaly, double e) {
  double eccentric = mean_anomaly;
  for (int i = 0; i < 200; ++i) {
    eccentric -= (eccentric - e * std::sin(eccentric) - mean_anomaly) / (1 - e * std::cos(eccentric));
  }
  return std::atan2(std::sqrt(1 - e * e) * std::sin(eccentric), std::cos(eccentric) - e);
}

// The mean anomaly at a true anomaly within half a turn of 0: tan(E/2) =
// sqrt((1 - e)/(1 + e)) tan(v/2), M = E - e sin E.
inline double mean_anomaly_of_true_anomaly(double true_anomaly, double e) {
  const double eccentric = 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(0.5 * true_anomaly));
  return eccentric - e * std::sin(eccentric);
}

// The Sun's true longitude (radians) a share `year_share` of the year after the March
// equinox, on an orbit of eccentricity e whose perihelion the Sun passes at true
// longitude sun_perihelion (radians, within a turn of 0).
inline double sun_longitude_after_equinox(double year_share, double e, double sun_perihelion) {
  const double at_equinox = mean_anomaly_of_true_anomaly(std::remainder(-sun_perihelion, 2 * std::numbers::pi), e);
  return true_anomaly_by_newton(at_equinox + 2 * std::numbers::pi * year_share, e) + sun_perihelion;
}

}  // namespace kerbonix::testing
