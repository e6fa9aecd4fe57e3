// How far the menu's series for the mean longitude, which daily-mean follows, lies from
// Kepler's equation: the true longitude at a mean longitude m from the vernal equinox,
// m being the share m/360 of the year after the equinox, by the series (the equation of
// the centre to third order and the first-order mean longitude of the equinox) and by
// Newton's method apart from the program. The figures are the README's: up to 0.02
// degrees on today's orbit, up to 0.4 degrees at e = 0.07.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/angle_constants.h"
#include "astro/orbital_longitudes.h"
#include "tests/support/kepler_by_newton.h"

namespace kerbonix {
namespace {

// The largest difference, in degrees, over mean longitudes half a degree apart and
// Sun's perihelia 15 degrees apart.
double largest_difference_deg(double e) {
  double largest = 0.0;
  for (int perihelion_deg = 0; perihelion_deg < 360; perihelion_deg += 15) {
    const double perihelion = perihelion_deg * pi / 180;
    const double equinox_mean = equinox_mean_longitude(e, perihelion);
    for (int half_degrees = 0; half_degrees < 720; ++half_degrees) {
      const double m = half_degrees / 2.0;
      const double by_series = true_longitude_at_mean(m, e, perihelion, equinox_mean);
      const double by_kepler = testing::sun_longitude_after_equinox(m / 360, e, std::remainder(perihelion, 2 * pi));
      largest = std::max(largest, std::fabs(std::remainder(by_series - by_kepler, 2 * pi)) * 180 / pi);
    }
  }
  return largest;
}

TEST(MeanLongitudeSeries, DiffersFromKeplersEquationAsTheEccentricityGrows) {
  const double today = largest_difference_deg(0.0167);
  const double largest = largest_difference_deg(0.07);
  std::printf("largest difference: %.3g degrees at e = 0.0167, %.3g degrees at e = 0.07\n", today, largest);
  EXPECT_GT(today, 0.015);
  EXPECT_LT(today, 0.025);
  EXPECT_GT(largest, 0.3);
  EXPECT_LT(largest, 0.45);
}

}  // namespace
}  // namespace kerbonix
