// Annual global mean insolation as a function of the eccentricity alone.
#include "astro/annual_insolation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kerbonix {
namespace {

// Checks annual_mean_insolation against its closed form, first on a circular orbit, then on orbits
// of one eccentricity whose perihelion directions differ.
constexpr double so = 1365.0;

TEST(AnnualMeanInsolation, CircularOrbitGivesQuarterOfSolarConstant) {
  EXPECT_EQ(annual_mean_insolation({0.0, 0.0, 0.0, 0.0}, so), so / 4);
}

TEST(AnnualMeanInsolation, DependsOnlyOnEccentricity) {
  const double expected = so / (4 * std::sqrt(0.9964));
  // Each pair has eccentricity 0.06, as 0.036² + 0.048² = 0.0036, hence 1 - 0.0036 = 0.9964 above.
  const double components[][2] = {{0.06, 0.0}, {0.0, 0.06}, {-0.06, 0.0}, {0.036, -0.048}};
  for (const auto& c : components) {
    SCOPED_TRACE(::testing::Message() << c[0] << " " << c[1]);
    EXPECT_DOUBLE_EQ(annual_mean_insolation({c[0], c[1], 0.4, 1.0}, so), expected);
  }
}

}  // namespace
}  // namespace kerbonix
