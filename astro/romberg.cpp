// The Romberg integrator and its two steps. No allocation: the tables are fixed arrays.
#include "astro/romberg.h"

#include <cmath>

#include "textio/console.h"

namespace kerbonix {

std::int32_t refinement_count = 0;

namespace {

constexpr int max_stages = 20;
constexpr int first_extrapolation_stage = 5;
constexpr double tolerance = 1.0e-6;
constexpr double step_factor = 0.25;

}  // namespace

void trapezoid_refine(Integrand f, double a, double b, double& s, std::int32_t n) {
  if (n == 1) {
    const double fa = f(a);
    const double fb = f(b);
    s = (b - a) * 0.5 * (fb + fa);
    refinement_count = 1;
    return;
  }
  const std::int32_t k = refinement_count;
  const double t = static_cast<double>(k);
  const double del = (b - a) / t;
  double x = a + 0.5 * del;
  double sum = 0;
  for (std::int32_t i = 0; i < k; ++i) {
    sum = f(x) + sum;
    x = x + del;
  }
  s = 0.5 * ((b - a) * sum / t + s);
  refinement_count = 2 * k;
}

void polynomial_extrapolate(const double* xa, const double* ya, int n, double x, double& y,
                            double& dy) {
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
      if (den == 0.0) {
        // Two equal abscissae: after the pause the value reached so far is returned.
        pause_for_enter();
        return;
      }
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
}

double romberg_integrate(Integrand f, double a, double b) {
  // Index j - 1 holds stage j; the last entries are written after stage 20 and never read.
  double s[max_stages + 1] = {};
  double h[max_stages + 1] = {};
  double y = 0;
  double dy = 0;
  h[0] = 1;
  for (int j = 1; j <= max_stages; ++j) {
    trapezoid_refine(f, a, b, s[j - 1], j);
    if (j >= first_extrapolation_stage) {
      const int first = j - max_extrapolation_points;
      polynomial_extrapolate(&h[first], &s[first], max_extrapolation_points, 0.0, y, dy);
      if (std::fabs(dy) < tolerance * std::fabs(y)) return y;
    }
    s[j] = s[j - 1];
    h[j] = step_factor * h[j - 1];
  }
  pause_for_enter("Too many steps.");
  return y;
}

}  // namespace kerbonix
