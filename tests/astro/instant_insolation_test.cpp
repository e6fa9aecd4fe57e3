// The insolation of an instant: its mean over the day is the daily insolation, the
// zenith angle at noon, the equinox at the equator, the Sun below the horizon, and the
// hours that do not exist.
#include "astro/instant_insolation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/daily_insolation.h"
#include "astro/daylight.h"
#include "tests/astro/orbit_cases.h"
#include "tests/support/gauss_legendre.h"

namespace kerbonix {
namespace {

using testing::orbit_with_sun_perihelion;
using testing::radians;

constexpr double so = 1365.0;

TEST(InstantInsolation, MeanOverTheDayIsTheDailyInsolation) {
  const testing::GaussLegendre rule = testing::gauss_legendre(24);
  const Orbit orbits[] = {testing::recent_orbit(), orbit_with_sun_perihelion(0.05, 95.0, 24.5)};
  for (const Orbit& orbit : orbits) {
    const SunOrbit sun = sun_orbit(orbit);
    for (double latitude : {-90.0, -80.0, -45.0, 0.0, 30.0, 66.0, 75.0, 89.5}) {
      for (double longitude : {10.0, 90.0, 200.0, 271.0}) {
        SCOPED_TRACE(::testing::Message() << latitude << " " << longitude);
        const double phi = radians(latitude);
        const double lambda = radians(longitude);
        const double declination = solar_declination(lambda, std::sin(sun.obliquity));
        // The half-day of sunlight: from sunset to sunset the mean over 24 hours.
        const double ratio = -std::tan(phi) * std::tan(declination);
        const double half_day = ratio <= -1 ? pi : ratio >= 1 ? 0.0 : std::acos(ratio);
        double sum = 0;
        for (std::size_t k = 0; k < rule.nodes.size(); ++k) {
          const double hours = 12 + half_day * rule.nodes[k] * 12 / pi;
          sum += rule.weights[k] * instant_insolation(orbit, longitude, phi, hours, so).insolation;
        }
        const double mean = sum * half_day / (2 * pi);
        const double daily = daily_insolation(lambda, sun, phi, so);
        EXPECT_NEAR(mean, daily, 1e-12 * daily + 1e-12);
      }
    }
  }
}

TEST(InstantInsolation, ZenithAtNoonAndTheEquinoxAtTheEquator) {
  const Orbit orbit = orbit_with_sun_perihelion(0.0167, 282.9, 23.44);
  const SunOrbit sun = sun_orbit(orbit);
  for (double longitude : {0.0, 45.0, 90.0, 180.0, 300.0}) {
    const double declination = solar_declination(radians(longitude), std::sin(sun.obliquity));
    for (double latitude : {-60.0, 0.0, 23.0, 51.5, 90.0}) {
      SCOPED_TRACE(::testing::Message() << latitude << " " << longitude);
      const InstantInsolation noon = instant_insolation(orbit, longitude, radians(latitude), 12, so);
      EXPECT_NEAR(noon.cos_zenith, std::cos(radians(latitude) - declination), 1e-15);
      // The hour angle's sign does not matter: symmetric about noon.
      EXPECT_EQ(instant_insolation(orbit, longitude, radians(latitude), 9, so).cos_zenith,
                instant_insolation(orbit, longitude, radians(latitude), 15, so).cos_zenith);
    }
  }
  const InstantInsolation equinox = instant_insolation(orbit, 0.0, 0.0, 12, so);
  EXPECT_EQ(equinox.cos_zenith, 1.0);
  const double rho = distance_ratio(0.0, sun);
  EXPECT_NEAR(equinox.insolation, so / (rho * rho), 1e-12 * so);
}

TEST(InstantInsolation, BelowTheHorizonAndHoursThatDoNotExist) {
  const Orbit orbit = testing::recent_orbit();
  // Midnight at the equator at the equinox: the Sun at the nadir.
  const InstantInsolation midnight = instant_insolation(orbit, 0.0, 0.0, 0, so);
  EXPECT_EQ(midnight.insolation, 0.0);
  EXPECT_NEAR(midnight.cos_zenith, -1.0, 1e-15);
  EXPECT_EQ(instant_insolation(orbit, 0.0, 0.0, 24, so).cos_zenith, midnight.cos_zenith);
  // Polar night at the North Pole in December: below the horizon all day.
  for (double hours : {0.0, 6.0, 12.0, 18.0}) {
    const InstantInsolation night = instant_insolation(orbit, 270.0, half_pi, hours, so);
    EXPECT_EQ(night.insolation, 0.0);
    EXPECT_LT(night.cos_zenith, 0.0);
  }
  for (double hours : {-0.01, 24.01, std::nan("")})
    EXPECT_TRUE(std::isnan(instant_insolation(orbit, 0, 0, hours, so).insolation));
  EXPECT_TRUE(std::isnan(instant_insolation(orbit, 0, 1.6, 12, so).cos_zenith));
  EXPECT_TRUE(std::isnan(instant_insolation(orbit, 0, 0, 12, -1).insolation));
}

}  // namespace
}  // namespace kerbonix
