// Kepler's equation solved apart from the program's: Newton's method from the mean
// anomaly, many more steps than it needs, and the true anomaly from the ellipse's
// coordinates of the eccentric anomaly.
#pragma once

#include <cmath>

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

}  // namespace kerbonix::testing
