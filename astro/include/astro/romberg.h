// Romberg integration: the trapezoid rule refined stage by stage and extrapolated to
// zero step size, to a relative accuracy of 1.0e-6. Any callable serves as integrand;
// the integrator keeps all its state in the call, so integrations may run on many threads.
#pragma once

#include <cmath>
#include <cstdint>

namespace kerbonix {

// What an integration gives: its last extrapolation, whether that met the accuracy
// within 20 stages, and how often the extrapolation met two equal abscissae (it then
// kept the value reached so far).
struct Integral {
  double value = 0.0;
  bool converged = false;
  int equal_abscissae = 0;
};

inline constexpr int max_extrapolation_points = 5;

// Neville's polynomial through the n points (xa[i], ya[i]), n at most
// max_extrapolation_points, evaluated at x: the value y and the last correction dy.
// dy is left alone for n = 1. False when two abscissae are equal: y then holds the
// value reached so far.
bool polynomial_extrapolate(const double* xa, const double* ya, int n, double x, double& y, double& dy);

// Stage n of the trapezoid rule on [a, b]; s holds the estimate of stage n - 1 on entry
// (for n >= 2) and that of stage n on return; new_points, the number of points the next
// stage evaluates, is set by stage 1 and doubled by each later one. Call with
// n = 1, 2, 3, ... in order. The integrand receives the abscissa as a double.
template <class Integrand>
void trapezoid_refine(Integrand&& f, double a, double b, double& s, std::int32_t n, std::int32_t& new_points) {
  if (n == 1) {
    const double fa = f(a);
    const double fb = f(b);
    s = (b - a) * 0.5 * (fb + fa);
    new_points = 1;
    return;
  }
  const std::int32_t k = new_points;
  const double t = static_cast<double>(k);
  const double del = (b - a) / t;
  double x = a + 0.5 * del;
  double sum = 0;
  for (std::int32_t i = 0; i < k; ++i) {
    sum = f(x) + sum;
    x = x + del;
  }
  s = 0.5 * ((b - a) * sum / t + s);
  new_points = 2 * k;
}

// The integral of f from a to b.
template <class Integrand>
Integral romberg_integrate(Integrand&& f, double a, double b) {
  constexpr int max_stages = 20;
  constexpr int first_extrapolation_stage = 5;
  constexpr double tolerance = 1.0e-6;
  constexpr double step_factor = 0.25;
  // Index j - 1 holds stage j; the last entries are written after stage 20 and never read.
  double s[max_stages + 1] = {};
  double h[max_stages + 1] = {};
  Integral result;
  double dy = 0;
  std::int32_t new_points = 0;
  h[0] = 1;
  for (int j = 1; j <= max_stages; ++j) {
    trapezoid_refine(f, a, b, s[j - 1], j, new_points);
    if (j >= first_extrapolation_stage) {
      const int first = j - max_extrapolation_points;
      if (!polynomial_extrapolate(&h[first], &s[first], max_extrapolation_points, 0.0, result.value, dy)) {
        ++result.equal_abscissae;
      }
      if (std::fabs(dy) < tolerance * std::fabs(result.value)) {
        result.converged = true;
        return result;
      }
    }
    s[j] = s[j - 1];
    h[j] = step_factor * h[j - 1];
  }
  return result;
}

}  // namespace kerbonix
