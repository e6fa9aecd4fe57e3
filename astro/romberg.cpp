// The extrapolation step of the Romberg integrator. No allocation: the tableau is two fixed arrays.
#include "astro/romberg.h"

namespace kerbonix {

bool polynomial_extrapolate(const double* xa, const double* ya, int n, double x, double& y, double& dy) {
  double cc[max_extrapolation_points];
  double dd[max_extrapolation_points];
  int nearest = 0;
  double nearest_distance = std::fabs(x - xa[0]);
  for (int i = 0; i < n; ++i) {
    const double distance = std::fabs(x - xa[i]);
    if (distance < nearest_distance) {
      nearest = i;
      nearest_distance = distance;
    }
    cc[i] = ya[i];
    dd[i] = ya[i];
  }
  y = ya[nearest];
  // Corrections below the nearest point still available on the path through the tableau.
  int below = nearest;
  for (int m = 1; m < n; ++m) {
    for (int i = 0; i < n - m; ++i) {
      const double ho = xa[i] - x;
      const double hp = xa[i + m] - x;
      const double w = cc[i + 1] - dd[i];
      double den = ho - hp;
      if (den == 0.0) return false;
      den = w / den;
      dd[i] = hp * den;
      cc[i] = ho * den;
    }
    if (2 * below < n - m) {
      dy = cc[below];
    } else {
      dy = dd[below - 1];
      --below;
    }
    y = y + dy;
  }
  return true;
}

}  // namespace kerbonix
