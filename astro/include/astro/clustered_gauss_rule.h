// Gauss-Legendre rules of rising order with their nodes drawn towards both ends of the
// interval: the rule in theta on [0, pi] carried to x = -cos(theta) on [-1, 1]. A function
// that behaves like a power 3/2 of the distance to an end (the daily insolation at the
// start or end of polar day and night) becomes smooth in theta, so the rules converge
// quickly where the plain ones would not.
#pragma once

#include <cmath>
#include <span>

namespace kerbonix {

inline constexpr int clustered_rule_count = 11;

struct ClusteredRule {
  std::span<const double> nodes;    // in [-1, 1]
  std::span<const double> weights;  // adding up to 2
};

// The points of the rule of each level: about 1.5 times those of the level before, so
// that a function needs at most half as many points again as it takes to converge.
inline constexpr int clustered_rule_points[clustered_rule_count] = {7, 11, 16, 24, 36, 54, 81, 122, 183, 275, 412};

// The rule of level 0 <= level < clustered_rule_count.
ClusteredRule clustered_rule(int level);

// What a sequence of rules gives: the last value, and whether it met the tolerance.
struct RuleSequence {
  double value = 0.0;
  bool converged = false;
};

// The integral over [a, b] of a function given as f(level, i, x), x the node i of the
// rule of that level carried to [a, b]: the rules of rising level from first_level,
// until two in a row agree to relative_tolerance times the value (or to the smallest
// normal double, for a zero integral); the last of them is the value.
template <class Integrand>
RuleSequence integrate_clustered(Integrand&& f, double a, double b, double relative_tolerance, int first_level) {
  const double centre = 0.5 * (a + b);
  const double half = 0.5 * (b - a);
  RuleSequence result;
  double previous = 0.0;
  for (int level = first_level; level < clustered_rule_count; ++level) {
    const ClusteredRule rule = clustered_rule(level);
    double sum = 0.0;
    for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
      sum += rule.weights[i] * f(level, i, centre + half * rule.nodes[i]);
    }
    result.value = sum * half;
    if (level > first_level &&
        std::fabs(result.value - previous) <= relative_tolerance * std::fabs(result.value) + 0x1p-1022) {
      result.converged = true;
      return result;
    }
    if (std::isnan(result.value)) return result;
    previous = result.value;
  }
  return result;
}

// The first level for a tolerance: coarser rules for looser tolerances.
int first_clustered_level(double relative_tolerance);

}  // namespace kerbonix
