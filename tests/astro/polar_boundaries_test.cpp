// The longitudes where polar day or night begins or ends: how many a turn holds at each
// latitude, and that the kind of day changes across each of them.
#include "astro/polar_boundaries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/angle_constants.h"
#include "astro/daylight.h"
#include "tests/astro/orbit_cases.h"

namespace kerbonix {
namespace {

using testing::radians;

const SunOrbit sun{0.0167, 4.9, radians(23.44)};

TEST(PolarBoundaries, FourInsideThePolarCirclesTwoAtThePoles) {
  const struct {
    double latitude_deg;
    std::size_t count;
  } cases[] = {{0, 0}, {60, 0}, {-66, 0}, {70, 4}, {-80, 4}, {90, 2}, {-90, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.latitude_deg);
    EXPECT_EQ(polar_boundaries_between(0.0, 2 * pi, sun, radians(c.latitude_deg)).size(), c.count);
  }
  EXPECT_TRUE(polar_boundaries_between(0.0, 2 * pi, {0.0167, 4.9, 0.0}, radians(80)).empty());
}

TEST(PolarBoundaries, KindOfDayChangesAcrossEach) {
  const double sin_obliquity = std::sin(sun.obliquity);
  for (double latitude_deg : {70.0, 80.0, -75.0}) {
    SCOPED_TRACE(latitude_deg);
    const double latitude = radians(latitude_deg);
    const std::vector<double> boundaries = polar_boundaries_between(0.1 - 2 * pi, 0.1 + 4 * pi, sun, latitude);
    EXPECT_EQ(boundaries.size(), 12u);  // four a turn
    for (std::size_t i = 0; i < boundaries.size(); ++i) {
      const double b = boundaries[i];
      if (i > 0) {
        EXPECT_LT(boundaries[i - 1], b);
      }
      EXPECT_NE(daylight_at(daylight_bounds(solar_declination(b - 1e-6, sin_obliquity)), latitude),
                daylight_at(daylight_bounds(solar_declination(b + 1e-6, sin_obliquity)), latitude));
    }
  }
}

}  // namespace
}  // namespace kerbonix
