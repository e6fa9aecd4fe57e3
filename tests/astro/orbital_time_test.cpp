// Time along the orbit: a circular orbit, whole turns and half turns of any orbit, and
// Kepler's equation solved apart by Newton's method.
#include "astro/orbital_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"

namespace kerbonix {
namespace {

TEST(OrbitalTime, CircularOrbitTakesTimeInProportionToLongitude) {
  const SunOrbit circular{0.0, 1.3, 0.4};
  EXPECT_NEAR(days_between_true_longitudes(0.5, 2.0, circular), 1.5 / (2 * pi) * year_days, 1e-12);
  EXPECT_NEAR(days_between_true_longitudes(2.0, 0.5, circular), -1.5 / (2 * pi) * year_days, 1e-12);
}

TEST(OrbitalTime, TurnsAndHalfTurnsOfAnEccentricOrbit) {
  const SunOrbit sun{0.2, 4.9, 0.4};
  for (double start : {-7.0, 0.0, 1.0, 4.9, 30.0}) {
    SCOPED_TRACE(start);
    EXPECT_NEAR(days_between_true_longitudes(start, start + 2 * pi, sun), year_days, 1e-11);
    EXPECT_NEAR(days_between_true_longitudes(start, start + 6 * pi, sun), 3 * year_days, 1e-10);
  }
  // Perihelion to aphelion is half the year; the half around perihelion is the shorter.
  EXPECT_NEAR(days_between_true_longitudes(4.9, 4.9 + pi, sun), 0.5 * year_days, 1e-11);
  EXPECT_LT(days_between_true_longitudes(4.9 - half_pi, 4.9 + half_pi, sun), 0.5 * year_days);
}

TEST(OrbitalTime, AgreesWithKeplersEquationSolvedByNewton) {
  const double e = 0.3;
  const SunOrbit sun{e, 0.0, 0.4};
  for (double mean_anomaly : {0.1, 1.0, 2.5, 3.1, 4.0, 6.0}) {
    SCOPED_TRACE(mean_anomaly);
    double eccentric = mean_anomaly;
    for (int i = 0; i < 50; ++i) {
      eccentric -= (eccentric - e * std::sin(eccentric) - mean_anomaly) / (1 - e * std::cos(eccentric));
    }
    const double true_anomaly = std::atan2(std::sqrt(1 - e * e) * std::sin(eccentric), std::cos(eccentric) - e);
    const double lambda = true_anomaly < 0 ? true_anomaly + 2 * pi : true_anomaly;
    EXPECT_NEAR(days_between_true_longitudes(0.0, lambda, sun), mean_anomaly / (2 * pi) * year_days, 1e-10);
  }
}

}  // namespace
}  // namespace kerbonix
