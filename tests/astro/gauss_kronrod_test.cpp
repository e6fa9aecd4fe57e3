// Adaptive Gauss-Kronrod integration: smooth integrands to the tolerance, an endpoint
// where the slope is infinite, zero integrands, and integrands it cannot finish.
#include "astro/gauss_kronrod.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/angle_constants.h"

namespace kerbonix {
namespace {

// Feeds the adaptive integrator functions whose integrals are known in closed form, then
// integrands that test when it stops. Each call returns a Quadrature, and the tests read its
// value, its own error estimate and its converged flag together, because a good value alone does
// not show that the integrator knew it was done.
struct Case {
  const char* name;
  double (*f)(double);
  double a;
  double b;
  double expected;
};

TEST(GaussKronrod, IntegratesToTheTolerance) {
  const Case cases[] = {
      {"degree 22 polynomial in one rule", [](double x) { return std::pow(x, 22); }, 0.0, 1.0, 1.0 / 23},
      {"exponential", [](double x) { return std::exp(x); }, 0.0, 3.0, std::exp(3.0) - 1},
      {"narrow peak", [](double x) { return 1 / (1 + 1e4 * x * x); }, -1.0, 1.0, 2 * std::atan(100.0) / 100},
      {"reversed limits", [](double x) { return std::cos(x); }, half_pi, 0.0, -1.0},
      {"square root at an end", [](double x) { return std::sqrt(x); }, 0.0, 1.0, 2.0 / 3},
      {"power 3/2 at an end, as at the edge of polar night", [](double x) { return std::pow(x, 1.5); }, 0.0, 2.0,
       0.4 * std::pow(2.0, 2.5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Quadrature q = integrate_gauss_kronrod(c.f, c.a, c.b, 1e-12);
    EXPECT_TRUE(q.converged);
    // The bound needs fabs because the reversed limits give an expected value of -1, and a
    // negative bound would fail every result.
    EXPECT_NEAR(q.value, c.expected, 1e-12 * std::fabs(c.expected));
    EXPECT_LE(q.error, 1e-12 * std::fabs(q.value));
  }
}

// A tolerance relative to a zero integral allows no error at all, so an error of exactly 0 has to
// be accepted. The count of 15 is a single pass of the rule with no subdivision.
TEST(GaussKronrod, ZeroIntegrandConvergesAtOnce) {
  int evaluations = 0;
  const Quadrature q = integrate_gauss_kronrod(
      [&](double) {
        ++evaluations;
        return 0.0;
      },
      0.0, 1.0, 1e-12);
  EXPECT_TRUE(q.converged);
  EXPECT_EQ(q.value, 0.0);
  EXPECT_EQ(evaluations, 15);
}

TEST(GaussKronrod, IntegrandsItCannotFinishAreNotConverged) {
  const auto nan_inside = [](double x) { return x > 0.5 ? std::numeric_limits<double>::quiet_NaN() : 1.0; };
  EXPECT_FALSE(integrate_gauss_kronrod(nan_inside, 0.0, 1.0, 1e-12).converged);
  // The integral of 1/x from 0 diverges, so no subdivision can bring it within the tolerance.
  const auto pole = [](double x) { return 1 / x; };
  EXPECT_FALSE(integrate_gauss_kronrod(pole, 0.0, 1.0, 1e-12, 50).converged);
}

}  // namespace
}  // namespace kerbonix
