// Brent's root finding.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/bracketed_root.h"

namespace kerbonix {
namespace {

// Runs bracketed_root over a table of functions with known roots, from smooth curves to a steep
// step and a root on the interval's end, and bounds both the error and the number of calls.
struct RootCase {
  const char* name;
  double (*f)(double);
  double a;
  double b;
  double root;
};

TEST(BracketedRoot, FindsTheRootToTheWidth) {
  const RootCase cases[] = {
      {"cos x = x", [](double x) { return std::cos(x) - x; }, 0.0, 1.0, 0.7390851332151607},
      {"falling", [](double x) { return 2.0 - x * x; }, 0.0, 5.0, std::sqrt(2.0)},
      {"flat near the root", [](double x) { return std::pow(x - 1, 3); }, 0.0, 3.0, 1.0},
      {"steep step", [](double x) { return std::tanh(1e6 * (x - 0.3)); }, 0.0, 1.0, 0.3},
      {"root at an end", [](double x) { return x - 2.0; }, 2.0, 4.0, 2.0},
  };
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.name);
    int evaluations = 0;
    // Counts only the calls made by the search; the two end values passed in come from c.f
    // directly.
    const auto counted = [&](double x) {
      ++evaluations;
      return c.f(x);
    };
    const double root = bracketed_root(counted, c.a, c.b, c.f(c.a), c.f(c.b), 1e-14);
    EXPECT_NEAR(root, c.root, 1e-13);
    EXPECT_LT(evaluations, 200);
  }
}

}  // namespace
}  // namespace kerbonix
