// The orbit of the bundled coefficients against values published for the same series:
// the quoted digits of each date are those of the published solution.
#include <gtest/gtest.h>

#include "series/orbital_series.h"
#include "series/series_coefficients.h"
#include "tests/support/named_cases.h"
#include "tests/support/quoted_value.h"

namespace kerbonix {
namespace {

using testing::expect_rounds_to;
using testing::PrintTo;
using testing::Quoted;

const char* const bundled_coefficients_directory = KERBONIX_DATA_DIRECTORY "/berger1978";

struct ReferenceOrbit {
  const char* name;
  // Years from 1950, negative before it: 1850 is -100 and 2025 is 75.
  double t_years;
  // Each quoted number carries its count of decimals, since a double does not keep a trailing
  // zero: 24.040 is quoted to 3 decimals, not 2.
  Quoted eccentricity;
  Quoted obliquity_deg;
  Quoted perihelion_deg;  // ω̃ from the moving equinox
};

// 1950 stands twice: the longer digits are the stricter check, and the shorter ones are the same
// orbit rounded, 102.039050 to 102.04.
const ReferenceOrbit reference_orbits[] = {
    {"Year1950FullDigits", 0.0, {0.01672393, 8}, {23.446271, 6}, {102.039050, 6}},
    {"Year1950Rounded", 0.0, {0.016724, 6}, {23.446, 3}, {102.04, 2}},
    {"Year1850", -100.0, {0.016764, 6}, {23.459, 3}, {100.33, 2}},
    {"Ka6", -6000.0, {0.018682, 6}, {24.105, 3}, {0.87, 2}},
    {"Ka21", -21000.0, {0.018994, 6}, {22.949, 3}, {114.42, 2}},
    {"Ka127", -127000.0, {0.039378, 6}, {24.040, 3}, {275.41, 2}},
    {"Year2025", 75.0, {0.016694, 6}, {23.4365, 4}, {103.324, 3}},
};

class SeriesReferenceOrbitAtDate : public ::testing::TestWithParam<ReferenceOrbit> {
 protected:
  // GoogleTest runs this once before the suite's first case, so the directory is read once and
  // every date is computed from the same coefficients.
  static void SetUpTestSuite() { coefficients_ = read_series_coefficients(bundled_coefficients_directory); }
  static inline SeriesCoefficients coefficients_;
};

TEST_P(SeriesReferenceOrbitAtDate, SeriesGiveTheQuotedOrbit) {
  const ReferenceOrbit& reference = GetParam();
  SCOPED_TRACE(::testing::Message() << "t = " << reference.t_years << " years");
  const OrbitAtTime orbit = evaluate_orbit(coefficients_, reference.t_years);
  expect_rounds_to(eccentricity(orbit), reference.eccentricity, "e");
  expect_rounds_to(orbit.obliquity_deg, reference.obliquity_deg, "obliquity");
  expect_rounds_to(perihelion_from_moving_equinox_deg(orbit), reference.perihelion_deg, "perihelion");
}

// The last argument makes the name of each case, which GoogleTest requires to be unique and of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PublishedDates, SeriesReferenceOrbitAtDate, ::testing::ValuesIn(reference_orbits),
                         testing::NamedCase{});

// J2000 is 50 years after 1950, hence the time of 50.
TEST(SeriesReferenceOrbit, PerihelionAtJ2000IsTheOftenQuoted102Point9) {
  const SeriesCoefficients coefficients = read_series_coefficients(bundled_coefficients_directory);
  expect_rounds_to(perihelion_from_moving_equinox_deg(evaluate_orbit(coefficients, 50.0)), {102.90, 2}, "perihelion");
}

// Counting the terms catches a table cut short, whose lost small terms might not show in the
// rounded values above.
TEST(SeriesReferenceOrbit, BundledCoefficientsHaveEveryTerm) {
  const SeriesCoefficients coefficients = read_series_coefficients(bundled_coefficients_directory);
  EXPECT_EQ(coefficients.obliquity.size(), 47u);
  EXPECT_EQ(coefficients.eccentricity.size(), 19u);
  EXPECT_EQ(coefficients.precession.size(), 78u);
  EXPECT_EQ(coefficients.obliquity_constant, 23.320556);
  EXPECT_EQ(coefficients.precession_rate, 50.439273);
  EXPECT_EQ(coefficients.precession_constant, 3.392506);
}

}  // namespace
}  // namespace kerbonix
