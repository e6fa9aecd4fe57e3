// The Romberg integrator: values, the number of integrand evaluations, the stage
// counter, the order of the abscissae and the extrapolation step.
#include "astro/romberg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/angle_constants.h"
#include "tests/astro/console_capture.h"

namespace kerbonix {
namespace {

int evaluations = 0;
std::vector<double> abscissae;

double constant_integrand(const double&) {
  ++evaluations;
  return 2.5;
}
double square_integrand(const double& x) {
  ++evaluations;
  return x * x;
}
double narrow_bell_integrand(const double& x) {
  ++evaluations;
  return std::exp(-50 * x * x);
}
double zero_integrand(const double&) {
  ++evaluations;
  return 0.0;
}
double recording_integrand(const double& x) {
  abscissae.push_back(x);
  return x * x;
}

class RombergIntegrate : public ::testing::Test {
 protected:
  void SetUp() override {
    evaluations = 0;
    abscissae.clear();
  }
};

// Integrands that converge at the first extrapolation, stage 5.
struct EarlyCase {
  const char* name;
  Integrand f;
  double a;
  double b;
  double expected;
};

TEST_F(RombergIntegrate, SmoothIntegrandsReturnAtStageFive) {
  const EarlyCase cases[] = {
      {"constant", constant_integrand, 1.0, 3.0, 5.0},
      {"square", square_integrand, 0.0, 1.0, 1.0 / 3},
      {"square_reversed_limits", square_integrand, 1.0, 0.0, -1.0 / 3},
  };
  for (const EarlyCase& c : cases) {
    SCOPED_TRACE(c.name);
    evaluations = 0;
    EXPECT_NEAR(romberg_integrate(c.f, c.a, c.b), c.expected, 1e-15);
    EXPECT_EQ(evaluations, 17);
    EXPECT_EQ(refinement_count, 16);
  }
}

TEST_F(RombergIntegrate, LaterReturnCostsOneMoreThanTheStageCounter) {
  const double integral = romberg_integrate(narrow_bell_integrand, -1.0, 1.0);
  const double expected = std::sqrt(pi / 50);
  EXPECT_NEAR(integral, expected, 1e-6 * expected);
  EXPECT_GT(refinement_count, 16);
  EXPECT_EQ(refinement_count & (refinement_count - 1), 0);  // 2^(j-1) after stage j
  EXPECT_EQ(evaluations, refinement_count + 1);
}

struct UnconvergedCase {
  const char* name;
  Integrand f;
  double a;
  double b;
};

TEST_F(RombergIntegrate, ZeroIntegralRunsAllStagesAndPauses) {
  const UnconvergedCase cases[] = {
      {"zero_integrand", zero_integrand, 0.0, 1.0},
      {"empty_interval", constant_integrand, 2.0, 2.0},
  };
  for (const UnconvergedCase& c : cases) {
    SCOPED_TRACE(c.name);
    evaluations = 0;
    testing::ConsoleCapture console(1);
    EXPECT_EQ(romberg_integrate(c.f, c.a, c.b), 0.0);
    EXPECT_EQ(evaluations, 524289);
    EXPECT_EQ(refinement_count, 524288);
    EXPECT_EQ(console.output(), "Too many steps.");
  }
}

TEST_F(RombergIntegrate, NextIntegrationResetsTheStageCounter) {
  {
    testing::ConsoleCapture console(1);
    romberg_integrate(zero_integrand, 0.0, 1.0);
  }
  evaluations = 0;
  EXPECT_DOUBLE_EQ(romberg_integrate(constant_integrand, 0.0, 2.0), 5.0);
  EXPECT_EQ(evaluations, 17);
}

TEST_F(RombergIntegrate, EvaluatesEndsThenNewMidpointsFromLowToHigh) {
  romberg_integrate(recording_integrand, 0.0, 1.0);
  const std::vector<double> first(abscissae.begin(), abscissae.begin() + 8);
  EXPECT_EQ(first, (std::vector<double>{0.0, 1.0, 0.5, 0.25, 0.75, 0.125, 0.375, 0.625}));
}

TEST(TrapezoidRefine, StagesHalveTheSpacing) {
  const double expected[] = {0.5, 0.375, 0.34375, 0.3359375};
  double s = 0.0;
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    trapezoid_refine(square_integrand, 0.0, 1.0, s, n);
    EXPECT_EQ(s, expected[n - 1]);
    EXPECT_EQ(refinement_count, 1 << (n - 1));
  }
}

TEST(PolynomialExtrapolate, QuarticThroughQuarterStepsIsExactAtZero) {
  const double xa[] = {1.0, 0.25, 0.0625, 0.015625, 0.00390625};
  double ya[5];
  for (int i = 0; i < 5; ++i) {
    const double x = xa[i];
    ya[i] = 3.0 + 2.0 * x - x * x + 0.5 * x * x * x * x;
  }
  double y = 0.0;
  double dy = 0.0;
  polynomial_extrapolate(xa, ya, 5, 0.0, y, dy);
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
  EXPECT_DOUBLE_EQ(dy, 1.0);
}

TEST(PolynomialExtrapolate, SinglePointLeavesTheErrorEstimate) {
  const double xa[] = {0.5};
  const double ya[] = {7.0};
  double y = 0.0;
  double dy = -1.0;
  polynomial_extrapolate(xa, ya, 1, 0.0, y, dy);
  EXPECT_EQ(y, 7.0);
  EXPECT_EQ(dy, -1.0);
}

TEST(PolynomialExtrapolate, EqualAbscissaePauseWithoutMessage) {
  const double xa[] = {1.0, 1.0};
  const double ya[] = {3.0, 5.0};
  double y = 0.0;
  double dy = 0.0;
  testing::ConsoleCapture console(1);
  polynomial_extrapolate(xa, ya, 2, 0.0, y, dy);
  EXPECT_EQ(y, 3.0);
  EXPECT_EQ(console.output(), "");
}

}  // namespace
}  // namespace kerbonix
