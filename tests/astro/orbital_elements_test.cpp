// The orbital values in degrees: an orbit built from known elements gives them back.
#include "astro/orbital_elements.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kerbonix {
namespace {

// Without precession the tables' perihelion vector points to the Earth's perihelion
// from the moving equinox (the Sun's is half a turn from it).
Orbit orbit_of(double eccentricity, double obliquity_deg, double perihelion_deg) {
  const double perihelion = perihelion_deg * 3.141592653589793 / 180.0;
  return {eccentricity * std::cos(perihelion), eccentricity * std::sin(perihelion),
          obliquity_deg * 3.141592653589793 / 180.0, 0.0};
}

TEST(OrbitalElements, PerihelionIsReducedToOneTurnAndNaNStaysNaN) {
  const OrbitalElements e = orbital_elements(orbit_of(0.02, 24.0, 350.0));
  EXPECT_NEAR(e.eccentricity, 0.02, 1e-15);
  EXPECT_NEAR(e.obliquity_deg, 24.0, 1e-12);
  EXPECT_NEAR(e.perihelion_deg, 350.0, 1e-9);
  EXPECT_NEAR(e.climatic_precession, 0.02 * std::sin(350.0 * 3.141592653589793 / 180), 1e-15);
  const double nan = std::nan("");
  EXPECT_TRUE(std::isnan(orbital_elements({nan, nan, nan, nan}).perihelion_deg));
}

}  // namespace
}  // namespace kerbonix
