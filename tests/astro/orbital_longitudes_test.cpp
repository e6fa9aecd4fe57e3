// The true/mean longitude series: reference values, identities and periodicity.
#include "astro/orbital_longitudes.h"

#include <gtest/gtest.h>

#include "astro/angle_constants.h"
#include "tests/astro/orbit_cases.h"

namespace kerbonix {
namespace {

using testing::radians;

struct SeriesCase {
  const char* name;
  // One signature for both directions lets a single table drive either series.
  double (*series)(double, double, double);
  double longitude;
  double e;
  double perihelion_longitude;
  double expected;
  // Absolute, in radians. Zero demands exact equality, reachable where e is 0 or the longitude
  // equals the perihelion, since the sine terms then vanish.
  double tolerance;
};

// With the perihelion a quarter turn ahead and e = 0.1, the first-order term 2e is 0.2 in size;
// higher orders supply the rest of 0.201326 and -0.198667.
const SeriesCase reference_cases[] = {
    {"mean_of_true_e01", mean_longitude_from_true, 0.0, 0.1, half_pi, 0.201326, 5e-7},
    {"true_of_mean_e01", true_longitude_from_mean, 0.0, 0.1, half_pi, -0.198667, 5e-7},
    {"equinox_mean_longitude", mean_longitude_from_true, 0.0, 0.016704, radians(282.94), -0.0326101, 5e-8},
    {"e0_mean_of_true", mean_longitude_from_true, 1.7, 0.0, 0.4, 1.7, 0.0},
    {"e0_true_of_mean", true_longitude_from_mean, -2.3, 0.0, 5.1, -2.3, 0.0},
    {"at_perihelion_mean_of_true", mean_longitude_from_true, 0.9, 0.3, 0.9, 0.9, 0.0},
    {"at_perihelion_true_of_mean", true_longitude_from_mean, 0.9, 0.3, 0.9, 0.9, 0.0},
};

TEST(OrbitalLongitudes, ReferenceValues) {
  for (const SeriesCase& c : reference_cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.series(c.longitude, c.e, c.perihelion_longitude), c.expected, c.tolerance);
  }
}

// The two series do not invert each other exactly: from 0 the leftover is about half of e squared
// (0.000279), pinned here on both sides.
TEST(OrbitalLongitudes, RoundTripMissesBySecondOrderTerm) {
  const double e = 0.016704;
  const double perihelion = radians(282.94);
  const double equinox = mean_longitude_from_true(0.0, e, perihelion);
  EXPECT_NEAR(true_longitude_from_mean(equinox, e, perihelion), -0.000144, 5e-7);
}

// Whole turns must pass through unchanged, also from negative longitudes and from 7.5, already
// past one turn; a wrapped result would miss by 2 pi or more.
TEST(OrbitalLongitudes, LongitudesAreNotReduced) {
  const double e = 0.05;
  const double perihelion = 4.0;
  for (double longitude : {0.3, -1.2, 7.5}) {
    SCOPED_TRACE(longitude);
    EXPECT_NEAR(mean_longitude_from_true(longitude + 2 * pi, e, perihelion),
                mean_longitude_from_true(longitude, e, perihelion) + 2 * pi, 1e-14);
    EXPECT_NEAR(true_longitude_from_mean(longitude - 4 * pi, e, perihelion),
                true_longitude_from_mean(longitude, e, perihelion) - 4 * pi, 1e-14);
  }
}

}  // namespace
}  // namespace kerbonix
