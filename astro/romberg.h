// Romberg integration: the trapezoid rule refined stage by stage and extrapolated
// to zero step size, to a relative accuracy of 1.0e-6.
#pragma once

#include <cstdint>

namespace kerbonix {

// The integrand receives the abscissa by reference and leaves it unchanged.
using Integrand = double (*)(const double& x);

// Number of new points the next trapezoid stage evaluates. Shared by the stages of
// one integration, so only one integration may run at a time.
extern std::int32_t refinement_count;

// The integral of f from a to b. After 20 stages without convergence it shows
// "Too many steps.", waits for Enter and returns the last extrapolation.
double romberg_integrate(Integrand f, double a, double b);

// Stage n of the trapezoid rule on [a, b]; s holds the estimate of stage n - 1 on
// entry (for n >= 2) and that of stage n on return. Call with n = 1, 2, 3, ... in order.
void trapezoid_refine(Integrand f, double a, double b, double& s, std::int32_t n);

// Neville's polynomial through the n points (xa[i], ya[i]), n at most
// max_extrapolation_points, evaluated at x: the value y and the last correction dy.
// dy is left alone for n = 1.
inline constexpr int max_extrapolation_points = 5;
void polynomial_extrapolate(const double* xa, const double* ya, int n, double x, double& y,
                            double& dy);

}  // namespace kerbonix
