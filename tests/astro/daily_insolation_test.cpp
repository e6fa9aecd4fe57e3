// Daily insolation: closed forms, the polar branches, the orbit geometry and the
// two entry operations.
#include "astro/daily_insolation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "astro/angle_constants.h"
#include "astro/orbital_longitudes.h"
#include "tests/astro/orbit_cases.h"

namespace kerbonix {
namespace {

using testing::radians;

// Checks the daily mean insolation from the core formula up to the two entry operations, which
// take an Orbit and a true or a mean longitude. Most tests call daily_insolation directly with a
// SunOrbit and angles in radians; the entry operations take the longitude in degrees and the
// latitude in radians. Expected values are worked out in the tests from closed forms, symmetries
// or limiting cases, apart from one fixed number for 65 degrees north.
constexpr double so = 1365.0;

// The orbit seen from the Earth with eccentricity e, the Sun's perihelion longitude and obliquity.
SunOrbit sun(double e, double perihelion, double obliquity) { return {e, perihelion, obliquity}; }

// The daily mean of the textbook closed form, written out here apart from the program's code.
double closed_form_daily(double lambda, double e, double perihelion, double obliquity, double latitude) {
  // Distance in units of the semi-major axis: 1 - e when lambda is at the perihelion, 1 + e
  // opposite to it.
  const double rho = (1 - e * e) / (1 + e * std::cos(lambda - perihelion));
  const double declination = std::asin(std::sin(obliquity) * std::sin(lambda));
  // The argument lies within -1 to 1 only where the Sun rises and sets on that day. In polar day
  // or night acos gives NaN, so this helper cannot serve there.
  const double h0 = std::acos(-std::tan(latitude) * std::tan(declination));
  return so / (pi * rho * rho) *
         (h0 * std::sin(latitude) * std::sin(declination) + std::cos(latitude) * std::cos(declination) * std::sin(h0));
}

class DailyInsolation : public ::testing::Test {};

TEST_F(DailyInsolation, CircularOrbitUprightAxisEquatorGivesSoOverPi) {
  // With e = 0 and no tilt the longitude has no effect, and the comparison is exact. The list
  // includes a negative angle and one beyond a full turn.
  for (double lambda : {0.0, 1.0, pi, -2.5, 10.0}) {
    SCOPED_TRACE(lambda);
    EXPECT_EQ(daily_insolation(lambda, sun(0.0, 0.7, 0.0), 0.0, so), so / pi);
  }
}

// At the poles the Sun stays up all day (so sin|delta| / rho^2) or stays down (0).
struct PoleCase {
  const char* name;
  double latitude;
  double lambda;
  bool polar_day;
};

TEST_F(DailyInsolation, Poles) {
  const double e = 0.03;
  const double perihelion = 1.1;
  const double obliquity = radians(23.44);
  const PoleCase cases[] = {
      {"north_declination_positive", half_pi, half_pi, true},
      {"north_declination_negative", half_pi, -half_pi, false},
      {"north_declination_zero", half_pi, 0.0, false},
      {"south_declination_negative", -half_pi, -half_pi, true},
      {"south_declination_positive", -half_pi, half_pi, false},
      {"beyond_north_pole_summer", radians(100), half_pi, true},
      {"beyond_north_pole_winter", radians(100), -half_pi, false},
  };
  for (const PoleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const double rho = (1 - e * e) / (1 + e * std::cos(c.lambda - perihelion));
    const double declination = std::asin(std::sin(obliquity) * std::sin(c.lambda));
    const double expected = c.polar_day ? std::sin(c.latitude) * so * std::sin(declination) / (rho * rho) : 0.0;
    const double w = daily_insolation(c.lambda, sun(e, perihelion, obliquity), c.latitude, so);
    EXPECT_DOUBLE_EQ(w, expected);
    if (c.polar_day) {
      EXPECT_GT(w, 0.0);
    }
  }
}

TEST_F(DailyInsolation, PolarCircleBoundaryJoinsBothForms) {
  const double obliquity = radians(23.44);
  const double lambda = 1.2;
  const double declination = std::asin(std::sin(obliquity) * std::sin(lambda));
  const double boundary = half_pi - declination;
  const double at_boundary = daily_insolation(lambda, sun(0.0, 0.0, obliquity), boundary, so);
  EXPECT_DOUBLE_EQ(at_boundary, std::sin(boundary) * so * std::sin(declination));
  const double just_inside = daily_insolation(lambda, sun(0.0, 0.0, obliquity), std::nextafter(boundary, 0.0), so);
  EXPECT_NEAR(just_inside, at_boundary, 1e-4);
}

// Comparisons with NaN are false, so a choice of branch could turn a NaN latitude into an ordinary
// number such as the 0 of polar night.
TEST_F(DailyInsolation, NanLatitudeGivesNan) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(daily_insolation(1.0, sun(0.016, 4.9, 0.41), nan, so)));
}

TEST_F(DailyInsolation, HemispheresMirrorHalfAYearApartOnCircularOrbit) {
  const double obliquity = radians(23.44);
  for (double latitude : {0.3, 1.0, 1.4}) {
    for (double lambda : {0.2, 1.5, 4.0}) {
      SCOPED_TRACE(::testing::Message() << latitude << " " << lambda);
      // Adding pi to the longitude reverses the declination, and reversing the latitude restores
      // the geometry. This needs e = 0, since otherwise the two dates differ in distance.
      EXPECT_NEAR(daily_insolation(lambda + pi, sun(0.0, 0.0, obliquity), -latitude, so),
                  daily_insolation(lambda, sun(0.0, 0.0, obliquity), latitude, so), 1e-10);
    }
  }
}

TEST_F(DailyInsolation, PerihelionAndAphelionDistances) {
  const double e = 0.06;
  const double perihelion = 2.0;
  EXPECT_DOUBLE_EQ(distance_ratio(perihelion, sun(e, perihelion, 0.0)), 1 - e);
  EXPECT_DOUBLE_EQ(distance_ratio(perihelion + pi, sun(e, perihelion, 0.0)), 1 + e);
  // With an upright axis at the equator only the distance changes the flux.
  const double ratio = daily_insolation(perihelion, sun(e, perihelion, 0.0), 0.0, so) /
                       daily_insolation(perihelion + pi, sun(e, perihelion, 0.0), 0.0, so);
  // The flux goes with the inverse square of the distance: (1.06 / 0.94)^2 is about 1.27.
  EXPECT_NEAR(ratio, (1 + e) * (1 + e) / ((1 - e) * (1 - e)), 1e-12);
}

// The closed form of the daily mean, evaluated apart (double precision):
// Q = (S0/pi) (a/r)^2 (h0 sin(phi) sin(delta) + cos(phi) cos(delta) sin(h0)) with, at
// true longitude 90 degrees, delta = obliquity = 23.446 degrees,
// h0 = acos(-tan(phi) tan(delta)) = 158.4435 degrees at phi = 65 degrees, and
// a/r = (1 + e cos(90 - 102.04 - 180 degrees)) / (1 - e^2), (a/r)^2 = 0.968097.
TEST_F(DailyInsolation, SixtyFiveNorthAtSummerSolstice) {
  const double e = 0.016724;
  const double earth_perihelion = radians(102.04);
  // Orbit holds the eccentricity as components along the Earth's perihelion, whereas SunOrbit
  // takes the Sun's perihelion, 180 degrees away.
  const Orbit orbit{e * std::cos(earth_perihelion), e * std::sin(earth_perihelion), radians(23.446), 0.0};
  EXPECT_NEAR(daily_insolation_true(orbit, 90.0, radians(65), so), 479.377779, 1e-5);
}

TEST_F(DailyInsolation, PrecessionIsIrrelevantWithoutEccentricity) {
  const double obliquity = radians(22.0);
  const double latitude = radians(40);
  const Orbit still{0.0, 0.0, obliquity, 0.0};
  const Orbit precessed{0.0, 0.0, obliquity, 2.7};
  // Both entry operations share a signature, so one loop covers them. Only the fourth field of the
  // orbits differs, and the results must be identical to the last bit.
  for (auto entry : {daily_insolation_true, daily_insolation_mean}) {
    EXPECT_EQ(entry(still, 123.0, latitude, so), entry(precessed, 123.0, latitude, so));
  }
}

TEST_F(DailyInsolation, MeanLongitudeCountsFromTheVernalEquinox) {
  const Orbit orbit = testing::recent_orbit();
  const double latitude = radians(65);
  const double at_equinox_in_mean_longitude = daily_insolation_mean(orbit, 0.0, latitude, so);
  // Mean longitude 0 lands at true longitude -0.000144, not at 0.
  EXPECT_NEAR(at_equinox_in_mean_longitude,
              closed_form_daily(-0.000144, 0.016704, radians(282.94), orbit.obliquity, latitude), 5e-4);
  // Shows that the two longitudes are really told apart: an entry that treated mean longitude as
  // true longitude would give no difference here.
  EXPECT_GT(std::fabs(at_equinox_in_mean_longitude - daily_insolation_true(orbit, 0.0, latitude, so)), 0.01);
}

}  // namespace
}  // namespace kerbonix
