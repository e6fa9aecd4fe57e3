// The Romberg integrator: values, the number of integrand evaluations, the order of the
// abscissae, the outcome of an integration that does not converge and the extrapolation step.
#include "astro/romberg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "astro/angle_constants.h"

namespace kerbonix {
namespace {

// An integrand that counts how often the integrator evaluates it.
struct Counting {
  std::function<double(double)> f;
  // Read after the integration returns, so the integrator has to call the object it was given and
  // not a copy.
  int evaluations = 0;
  double operator()(double x) {
    ++evaluations;
    return f(x);
  }
};

double constant(double) { return 2.5; }
double square(double x) { return x * x; }
double narrow_bell(double x) { return std::exp(-50 * x * x); }
double zero(double) { return 0.0; }

// Integrands that converge at the first extrapolation, stage 5: 2 + 1 + 2 + 4 + 8 points.
struct EarlyCase {
  const char* name;
  double (*f)(double);
  double a;
  double b;
  double expected;
};

TEST(RombergIntegrate, SmoothIntegrandsReturnAtStageFive) {
  const EarlyCase cases[] = {
      {"constant", constant, 1.0, 3.0, 5.0},
      {"square", square, 0.0, 1.0, 1.0 / 3},
      {"square_reversed_limits", square, 1.0, 0.0, -1.0 / 3},
  };
  for (const EarlyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Counting f{c.f};
    const Integral integral = romberg_integrate(f, c.a, c.b);
    EXPECT_NEAR(integral.value, c.expected, 1e-15);
    EXPECT_TRUE(integral.converged);
    EXPECT_EQ(integral.equal_abscissae, 0);
    EXPECT_EQ(f.evaluations, 17);
  }
}

TEST(RombergIntegrate, LaterReturnCostsOnePlusAPowerOfTwo) {
  Counting f{narrow_bell};
  const Integral integral = romberg_integrate(f, -1.0, 1.0);
  // This is the integral over the whole line. The tails beyond -1 and 1 are negligible, as the
  // integrand is already down to exp(-50) there.
  const double expected = std::sqrt(pi / 50);
  EXPECT_NEAR(integral.value, expected, 1e-6 * expected);
  EXPECT_TRUE(integral.converged);
  const int after_first = f.evaluations - 1;  // 2^(j-1) after stage j
  EXPECT_GT(after_first, 16);
  // A power of two shares no bit with the number below it: 32 & 31 is 0, whereas 48 & 47 is 32.
  EXPECT_EQ(after_first & (after_first - 1), 0);
}

struct UnconvergedCase {
  const char* name;
  double (*f)(double);
  double a;
  double b;
};

// An integral of exactly zero is not accepted as converged, so the integration runs on to stage
// 20, which makes 1 + 2^19 = 524289 evaluations.
TEST(RombergIntegrate, ZeroIntegralRunsAllStagesUnconverged) {
  const UnconvergedCase cases[] = {
      {"zero_integrand", zero, 0.0, 1.0},
      {"empty_interval", constant, 2.0, 2.0},
  };
  for (const UnconvergedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Counting f{c.f};
    const Integral integral = romberg_integrate(f, c.a, c.b);
    EXPECT_EQ(integral.value, 0.0);
    EXPECT_FALSE(integral.converged);
    EXPECT_EQ(integral.equal_abscissae, 0);
    EXPECT_EQ(f.evaluations, 524289);
  }
}

// The first integration goes through all its stages, so any state it left behind would show in the
// value or the count of the second.
TEST(RombergIntegrate, NextIntegrationStartsAfresh) {
  Counting unconverged{zero};
  romberg_integrate(unconverged, 0.0, 1.0);
  Counting f{constant};
  const Integral integral = romberg_integrate(f, 0.0, 2.0);
  EXPECT_DOUBLE_EQ(integral.value, 5.0);
  EXPECT_EQ(f.evaluations, 17);
}

TEST(RombergIntegrate, EvaluatesEndsThenNewMidpointsFromLowToHigh) {
  std::vector<double> abscissae;
  romberg_integrate(
      [&](double x) {
        abscissae.push_back(x);
        return x * x;
      },
      0.0, 1.0);
  const std::vector<double> first(abscissae.begin(), abscissae.begin() + 8);
  // Exact comparison works because these abscissae are binary fractions without rounding.
  EXPECT_EQ(first, (std::vector<double>{0.0, 1.0, 0.5, 0.25, 0.75, 0.125, 0.375, 0.625}));
}

TEST(TrapezoidRefine, StagesHalveTheSpacing) {
  const double expected[] = {0.5, 0.375, 0.34375, 0.3359375};
  // Both variables live outside the loop because each stage refines the sum left by the one
  // before. Stage 2 averages 0.5 with the midpoint value 0.25 to get 0.375.
  double s = 0.0;
  std::int32_t new_points = 0;
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    trapezoid_refine(square, 0.0, 1.0, s, n, new_points);
    EXPECT_EQ(s, expected[n - 1]);
    // After stage n this holds the number of points the next stage adds: stage 3 leaves 4, and
    // stage 4 evaluates 4.
    EXPECT_EQ(new_points, 1 << (n - 1));
  }
}

TEST(PolynomialExtrapolate, QuarticThroughQuarterStepsIsExactAtZero) {
  // Each abscissa is a quarter of the one before, as the square of a step is when the step is
  // halved. Five points determine a quartic, so the value at 0 is its constant term, 3.
  const double xa[] = {1.0, 0.25, 0.0625, 0.015625, 0.00390625};
  double ya[5];
  for (int i = 0; i < 5; ++i) {
    const double x = xa[i];
    ya[i] = 3.0 + 2.0 * x - x * x + 0.5 * x * x * x * x;
  }
  double y = 0.0;
  double dy = 0.0;
  EXPECT_TRUE(polynomial_extrapolate(xa, ya, 5, 0.0, y, dy));
  EXPECT_NEAR(y, 3.0, 1e-14);
}

TEST(PolynomialExtrapolate, TieForNearestKeepsTheFirstPoint) {
  // Starting from the first point, the one correction climbs to the second.
  const double xa[] = {0.0, 1.0};
  const double ya[] = {0.0, 2.0};
  double y = 0.0;
  double dy = 0.0;
  polynomial_extrapolate(xa, ya, 2, 0.5, y, dy);
  EXPECT_DOUBLE_EQ(y, 1.0);
  // The sign shows the starting point: from the first point the correction is 0 + 1, from the
  // second it would be 2 - 1 with an error of -1.
  EXPECT_DOUBLE_EQ(dy, 1.0);
}

TEST(PolynomialExtrapolate, SinglePointLeavesTheErrorEstimate) {
  const double xa[] = {0.5};
  const double ya[] = {7.0};
  double y = 0.0;
  // A marker value: a single point needs no correction, so the error estimate must come back
  // unwritten.
  double dy = -1.0;
  polynomial_extrapolate(xa, ya, 1, 0.0, y, dy);
  EXPECT_EQ(y, 7.0);
  EXPECT_EQ(dy, -1.0);
}

// Equal abscissae would mean a division by zero. The call reports false and leaves the value of
// the starting point, 3.
TEST(PolynomialExtrapolate, EqualAbscissaeKeepTheValueReachedSoFar) {
  const double xa[] = {1.0, 1.0};
  const double ya[] = {3.0, 5.0};
  double y = 0.0;
  double dy = 0.0;
  EXPECT_FALSE(polynomial_extrapolate(xa, ya, 2, 0.0, y, dy));
  EXPECT_EQ(y, 3.0);
}

}  // namespace
}  // namespace kerbonix
