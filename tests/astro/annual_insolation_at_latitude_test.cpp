// The annual mean at a latitude: the closed forms at the equator of an upright Earth and
// at the poles, the area-weighted mean over all latitudes, and the year summed in steps.
#include "astro/annual_insolation_at_latitude.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "tests/astro/orbit_cases.h"
#include "tests/astro/time_step_year.h"

namespace kerbonix {
namespace {

using testing::orbit_with_sun_perihelion;
using testing::radians;

// Checks the annual mean insolation at a latitude against results obtained in other ways: closed
// forms at the equator and the poles, the known global mean, and a year summed in time steps.
// Orbits come from the shared helpers, which take the perihelion and obliquity in degrees, while
// the function under test takes its latitude in radians. Tolerances are relative to the expected
// value, and loosest where the reference is itself a sum over steps.
constexpr double so = 1365.0;

TEST(AnnualMeanAtLatitude, EquatorOfAnUprightEarth) {
  for (double e : {0.0, 0.0167, 0.06, 0.3}) {
    SCOPED_TRACE(e);
    // With no tilt the daily mean at the equator is so / (pi rho^2), and the mean of 1 / rho^2
    // over a year is 1 / sqrt(1 - e^2). For e = 0.3 this gives about 455.5, against 434.5 on a
    // circular orbit.
    const double expected = so / (pi * std::sqrt(1 - e * e));
    EXPECT_NEAR(annual_mean_insolation_at_latitude(orbit_with_sun_perihelion(e, 282.9, 0.0), 0.0, so), expected,
                1e-12 * expected);
  }
}

TEST(AnnualMeanAtLatitude, Poles) {
  for (double e : {0.0, 0.0167, 0.06}) {
    for (double obliquity : {22.0, 24.5, 60.0}) {
      SCOPED_TRACE(::testing::Message() << e << " " << obliquity);
      const Orbit orbit = orbit_with_sun_perihelion(e, 40.0, obliquity);
      // In polar day the insolation is so sin(obliquity) sin(lambda) / rho^2. The time spent per
      // unit of longitude grows as rho^2 and cancels the distance, so both poles get the same mean
      // wherever the perihelion lies. For e = 0 and 22 degrees it is about 162.8.
      const double expected = so * std::sin(radians(obliquity)) / (pi * std::sqrt(1 - e * e));
      EXPECT_NEAR(annual_mean_insolation_at_latitude(orbit, half_pi, so), expected, 1e-12 * expected);
      EXPECT_NEAR(annual_mean_insolation_at_latitude(orbit, -half_pi, so), expected, 1e-12 * expected);
    }
  }
}

// Integral of A(phi) cos(phi) / 2 over all latitudes, by 10-point Gauss-Legendre on
// pieces that do not straddle the polar circles, where A stops being smooth.
double area_weighted_mean(const Orbit& orbit) {
  // Only the positive nodes are listed; the loop over sign adds their mirror images, making ten
  // points in each part.
  constexpr double x[5] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244, 0.8650633666889845,
                           0.9739065285171717};
  constexpr double w[5] = {0.2955242247147529, 0.2692667193099963, 0.2190863625659820, 0.1494513491505806,
                           0.0666713443086881};
  // The edges rise in order only for an obliquity between 0 and 90 degrees. At 35 degrees the
  // circles lie at 55, and the pieces run from -90 to -55, to 55 and to 90.
  const double circle = half_pi - orbit.obliquity;
  const double edges[] = {-half_pi, -circle, circle, half_pi};
  double sum = 0;
  for (int piece = 0; piece < 3; ++piece) {
    constexpr int parts = 48;
    const double width = (edges[piece + 1] - edges[piece]) / parts;
    for (int p = 0; p < parts; ++p) {
      const double centre = edges[piece] + (p + 0.5) * width;
      for (int i = 0; i < 5; ++i) {
        for (double sign : {-1.0, 1.0}) {
          const double phi = centre + sign * x[i] * 0.5 * width;
          sum += w[i] * 0.5 * width * annual_mean_insolation_at_latitude(orbit, phi, so) * std::cos(phi);
        }
      }
    }
  }
  // cos(phi) integrates to 2 from pole to pole, so halving turns the integral into a mean.
  return sum / 2;
}

TEST(AnnualMeanAtLatitude, AreaWeightedMeanIsTheGlobalMean) {
  for (const Orbit& orbit : {testing::recent_orbit(), orbit_with_sun_perihelion(0.06, 100.0, 35.0)}) {
    const double e = std::hypot(orbit.ecc_cos_peri, orbit.ecc_sin_peri);
    const double expected = so / (4 * std::sqrt(1 - e * e));
    EXPECT_NEAR(area_weighted_mean(orbit), expected, 1e-10 * expected);
  }
}

TEST(AnnualMeanAtLatitude, AgreesWithTheYearSummedInSteps) {
  const Orbit orbit = orbit_with_sun_perihelion(0.05, 300.0, 24.0);
  for (double latitude : {-90.0, -70.0, -20.0, 0.0, 45.0, 65.0, 80.0}) {
    SCOPED_TRACE(latitude);
    const testing::TimeStepYear steps(sun_orbit(orbit), radians(latitude), so);
    // Insolation is never negative, so a threshold of -1 takes in the whole year.
    const double summed = steps.at_or_above(-1.0).energy / testing::TimeStepYear::year_days;
    const double value = annual_mean_insolation_at_latitude(orbit, radians(latitude), so);
    EXPECT_NEAR(value, summed, 1e-4 * summed);
  }
}

TEST(AnnualMeanAtLatitude, DoesNotDependOnThePerihelion) {
  // The two perihelia lie 180 degrees apart, which swaps the near and far seasons; the yearly mean
  // must stay the same.
  const double first = annual_mean_insolation_at_latitude(orbit_with_sun_perihelion(0.05, 10.0, 24.0), 1.0, so);
  const double second = annual_mean_insolation_at_latitude(orbit_with_sun_perihelion(0.05, 190.0, 24.0), 1.0, so);
  EXPECT_NEAR(first, second, 1e-12 * first);
}

// One bad input at a time: a latitude past the pole, a NaN latitude, an eccentricity above 1,
// which has no closed orbit, and a NaN solar constant.
TEST(AnnualMeanAtLatitude, UndefinedPlacesAndOrbitsGiveNan) {
  const Orbit orbit = testing::recent_orbit();
  EXPECT_TRUE(std::isnan(annual_mean_insolation_at_latitude(orbit, radians(95), so)));
  EXPECT_TRUE(std::isnan(annual_mean_insolation_at_latitude(orbit, std::nan(""), so)));
  EXPECT_TRUE(std::isnan(annual_mean_insolation_at_latitude(orbit_with_sun_perihelion(1.2, 0.0, 23.0), 0.5, so)));
  EXPECT_TRUE(std::isnan(annual_mean_insolation_at_latitude(orbit, 0.5, std::nan(""))));
}

}  // namespace
}  // namespace kerbonix
