// The clustered Gauss rules: nodes inside (-1, 1) in increasing order and symmetric,
// weights adding up to the interval's length within the rule's own error, and integrals of a power 3/2 at both
// ends and of a smooth function to their closed forms; a NaN integrand does not
// converge.
#include "astro/clustered_gauss_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/angle_constants.h"

namespace kerbonix {
namespace {

TEST(ClusteredGaussRule, NodesInsideInOrderSymmetricWithWeightsAddingUpToTwo) {
  for (int level = 0; level < clustered_rule_count; ++level) {
    SCOPED_TRACE(level);
    const ClusteredRule rule = clustered_rule(level);
    ASSERT_EQ(rule.nodes.size(), static_cast<std::size_t>(clustered_rule_points[level]));
    double sum = 0;
    for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
      EXPECT_GT(rule.nodes[i], -1.0);
      EXPECT_LT(rule.nodes[i], 1.0);
      if (i > 0) {
        EXPECT_LT(rule.nodes[i - 1], rule.nodes[i]);
      }
      EXPECT_NEAR(rule.nodes[i], -rule.nodes[rule.nodes.size() - 1 - i], 1e-15);
      EXPECT_GT(rule.weights[i], 0.0);
      sum += rule.weights[i];
    }
    // The rule in theta of sin(theta) over [0, pi]: 2 within 2e-12 with 7 points (the
    // error term of the Gauss rule, pi^15 (7!)^4 / (15 (14!)^3) times at most 1).
    EXPECT_NEAR(sum, 2.0, level == 0 ? 2e-12 : 1e-14);
  }
}

TEST(ClusteredGaussRule, IntegralsOfEndPowersAndSmoothFunctionsMeetTheirClosedForms) {
  const auto value_at = [](auto f) { return [f](int, std::size_t, double x) { return f(x); }; };
  // (1 - x^2)^(3/2) over [-1, 1] is 3 pi / 8; x^(3/2) over [0, 1] is 2/5; cos over
  // [0, pi/2] is 1.
  const struct {
    double (*f)(double);
    double a, b, expected;
  } cases[] = {
      {[](double x) { return std::pow(1 - x * x, 1.5); }, -1.0, 1.0, 3 * pi / 8},
      {[](double x) { return std::pow(x, 1.5); }, 0.0, 1.0, 0.4},
      {[](double x) { return std::cos(x); }, 0.0, half_pi, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    for (double tolerance : {1e-6, 1e-12}) {
      const RuleSequence result =
          integrate_clustered(value_at(c.f), c.a, c.b, tolerance, first_clustered_level(tolerance));
      EXPECT_TRUE(result.converged);
      EXPECT_NEAR(result.value, c.expected, 10 * tolerance * c.expected);
    }
  }
  const RuleSequence nan = integrate_clustered(
      value_at([](double) { return std::numeric_limits<double>::quiet_NaN(); }), 0.0, 1.0, 1e-12, 0);
  EXPECT_FALSE(nan.converged);
}

}  // namespace
}  // namespace kerbonix
