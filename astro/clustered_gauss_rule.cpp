// The Gauss-Legendre nodes by Newton's method on the Legendre polynomial, from the
// usual first guesses.
#include "astro/clustered_gauss_rule.h"

#include <array>
#include <mutex>
#include <vector>

#include "astro/angle_constants.h"

namespace kerbonix {

namespace {

struct StoredRule {
  std::vector<double> nodes;
  std::vector<double> weights;
};

// The n-point Gauss-Legendre rule on [0, pi] in theta, with the weights times the
// derivative of -cos(theta), carried to [-1, 1].
StoredRule make_rule(int n) {
  StoredRule rule;
  rule.nodes.resize(static_cast<std::size_t>(n));
  rule.weights.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < (n + 1) / 2; ++i) {
    double z = std::cos(pi * (i + 0.75) / (n + 0.5));
    double derivative = 0.0;
    for (int iteration = 0; iteration < 100; ++iteration) {
      double p0 = 1.0;
      double p1 = 0.0;
      for (int j = 0; j < n; ++j) {
        const double p2 = p1;
        p1 = p0;
        p0 = ((2.0 * j + 1.0) * z * p1 - j * p2) / (j + 1.0);
      }
      derivative = n * (z * p0 - p1) / (z * z - 1.0);
      const double step = p0 / derivative;
      z -= step;
      if (std::fabs(step) < 1e-16) break;
    }
    const double weight = 2.0 / ((1.0 - z * z) * derivative * derivative);
    // Gauss node +-z on [-1, 1] is theta = half_pi (1 -+ z) on [0, pi].
    for (double t : {-z, z}) {
      const double theta = half_pi * (1.0 + t);
      const std::size_t k = static_cast<std::size_t>(t < 0 ? i : n - 1 - i);
      rule.nodes[k] = -std::cos(theta);
      rule.weights[k] = weight * half_pi * std::sin(theta);
    }
  }
  return rule;
}

// Each level is formed when first asked for, on its own: the highest ones cost
// milliseconds and most runs never reach them, while every thread of a run waits for
// the level it needs.
const StoredRule& stored_rule(int level) {
  static std::array<std::once_flag, clustered_rule_count> formed;
  static std::array<StoredRule, clustered_rule_count> stored;
  const std::size_t index = static_cast<std::size_t>(level);
  std::call_once(formed[index], [&] { stored[index] = make_rule(clustered_rule_points[level]); });
  return stored[index];
}

}  // namespace

ClusteredRule clustered_rule(int level) {
  const StoredRule& rule = stored_rule(level);
  return {rule.nodes, rule.weights};
}

int first_clustered_level(double relative_tolerance) {
  if (relative_tolerance >= 1e-6) return 0;
  if (relative_tolerance >= 1e-10) return 1;
  return 2;
}

}  // namespace kerbonix
