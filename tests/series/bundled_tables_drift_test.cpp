// A drift guard, not a reference: the bundled tables were written by the table
// generator from these coefficients, so the expected numbers are this project's own
// output of an earlier build. A failure says that the series' arithmetic or the bundled
// data changed; the published values are checked in orbital_series_reference_test.cpp.
#include <gtest/gtest.h>

#include "series/orbital_series.h"
#include "series/series_coefficients.h"

namespace kerbonix {
namespace {

TEST(SeriesDriftGuard, AtATableDateTheyGiveTheBundledTablesNumbersUnrounded) {
  const SeriesCoefficients coefficients = read_series_coefficients(KERBONIX_DATA_DIRECTORY "/berger1978");
  const Orbit orbit = orbit_of(evaluate_orbit(coefficients, -1000.0));
  // Line 2 of data/default/elements-neg.dat and precession-neg.dat (-1 thousand years).
  EXPECT_EQ(orbit.ecc_cos_peri, -0.002233482782376116);
  EXPECT_EQ(orbit.ecc_sin_peri, 0.016970039787246493);
  EXPECT_EQ(orbit.obliquity, 0.41147324261019);
  EXPECT_EQ(orbit.precession, -0.2188339982753419);
}

}  // namespace
}  // namespace kerbonix
