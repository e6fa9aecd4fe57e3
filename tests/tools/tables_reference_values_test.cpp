// The orbit from the bundled coefficients against published reference values,
// both from the series directly and from the committed default tables.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "series/orbital_series.h"
#include "series/series_coefficients.h"
#include "tests/tools/quoted_value.h"
#include "tests/tools/table_test_support.h"

namespace kerbonix::tables {
namespace {

using testing::expect_rounds_to;
using testing::PrintTo;
using testing::Quoted;

struct ReferenceOrbit {
  const char* name;
  double t_years;
  Quoted eccentricity;
  Quoted obliquity_deg;
  Quoted perihelion_deg;  // ω̃ from the moving equinox
};

const ReferenceOrbit reference_orbits[] = {
    {"Year1950FullDigits", 0.0, {0.01672393, 8}, {23.446271, 6}, {102.039050, 6}},
    {"Year1950Rounded", 0.0, {0.016724, 6}, {23.446, 3}, {102.04, 2}},
    {"Year1850", -100.0, {0.016764, 6}, {23.459, 3}, {100.33, 2}},
    {"Ka6", -6000.0, {0.018682, 6}, {24.105, 3}, {0.87, 2}},
    {"Ka21", -21000.0, {0.018994, 6}, {22.949, 3}, {114.42, 2}},
    {"Ka127", -127000.0, {0.039378, 6}, {24.040, 3}, {275.41, 2}},
    {"Year2025", 75.0, {0.016694, 6}, {23.4365, 4}, {103.324, 3}},
};

class TablesReferenceOrbitAtDate : public ::testing::TestWithParam<ReferenceOrbit> {
 protected:
  static void SetUpTestSuite() { coefficients_ = read_series_coefficients(testing::bundled_coefficients_directory()); }
  static inline SeriesCoefficients coefficients_;
};

TEST_P(TablesReferenceOrbitAtDate, SeriesGiveTheQuotedOrbit) {
  const ReferenceOrbit& reference = GetParam();
  SCOPED_TRACE(::testing::Message() << "t = " << reference.t_years << " years");
  const OrbitAtTime orbit = evaluate_orbit(coefficients_, reference.t_years);
  expect_rounds_to(eccentricity(orbit), reference.eccentricity, "e");
  expect_rounds_to(orbit.obliquity_deg, reference.obliquity_deg, "obliquity");
  expect_rounds_to(perihelion_from_moving_equinox_deg(orbit), reference.perihelion_deg, "perihelion");
}

INSTANTIATE_TEST_SUITE_P(PublishedDates, TablesReferenceOrbitAtDate, ::testing::ValuesIn(reference_orbits),
                         testing::NamedCase{});

TEST(TablesReferenceOrbit, PerihelionAtJ2000IsTheOftenQuoted102Point9) {
  const SeriesCoefficients coefficients = read_series_coefficients(testing::bundled_coefficients_directory());
  expect_rounds_to(perihelion_from_moving_equinox_deg(evaluate_orbit(coefficients, 50.0)), {102.90, 2}, "perihelion");
}

TEST(TablesReferenceOrbit, BundledCoefficientsHaveEveryTerm) {
  const SeriesCoefficients coefficients = read_series_coefficients(testing::bundled_coefficients_directory());
  EXPECT_EQ(coefficients.obliquity.size(), 47u);
  EXPECT_EQ(coefficients.eccentricity.size(), 19u);
  EXPECT_EQ(coefficients.precession.size(), 78u);
  EXPECT_EQ(coefficients.obliquity_constant, 23.320556);
  EXPECT_EQ(coefficients.precession_rate, 50.439273);
  EXPECT_EQ(coefficients.precession_constant, 3.392506);
}

// The committed tables, read the way the program combines them: the perihelion of
// date is atan2(e·sin ϖ, e·cos ϖ) + ψ.
struct TableReference {
  int lines_before_present;  // line index in the negative-time files
  Quoted eccentricity;
  Quoted obliquity_deg;
  Quoted perihelion_deg;
};

const TableReference table_references[] = {
    {0, {0.016724, 6}, {23.446, 3}, {102.04, 2}},
    {6, {0.018682, 6}, {24.105, 3}, {0.87, 2}},
    {21, {0.018994, 6}, {22.949, 3}, {114.42, 2}},
    {127, {0.039378, 6}, {24.040, 3}, {275.41, 2}},
};

TEST(TablesDefaultFiles, GiveTheQuotedOrbitAtPublishedDates) {
  const auto elements = testing::read_table(testing::default_tables_directory() / "elements-neg.dat");
  const auto precession = testing::read_table(testing::default_tables_directory() / "precession-neg.dat");
  for (const TableReference& reference : table_references) {
    SCOPED_TRACE(reference.lines_before_present);
    const auto line = static_cast<std::size_t>(reference.lines_before_present);
    ASSERT_LT(line, elements.size());
    ASSERT_LT(line, precession.size());
    const auto& element_row = elements[line];
    const auto& precession_row = precession[line];
    ASSERT_EQ(element_row.size(), 5u);
    ASSERT_EQ(precession_row.size(), 3u);
    EXPECT_EQ(element_row[0], -reference.lines_before_present);
    EXPECT_EQ(precession_row[0], -reference.lines_before_present);

    const double e = std::sqrt(element_row[1] * element_row[1] + element_row[2] * element_row[2]);
    expect_rounds_to(e, reference.eccentricity, "e from the vector");
    expect_rounds_to(element_row[3], reference.eccentricity, "e column");
    expect_rounds_to(precession_row[1] * 180.0 / pi, reference.obliquity_deg, "obliquity");

    double perihelion_deg =
        std::fmod((std::atan2(element_row[2], element_row[1]) + precession_row[2]) * 180.0 / pi, 360.0);
    if (perihelion_deg < 0.0) perihelion_deg += 360.0;
    expect_rounds_to(perihelion_deg, reference.perihelion_deg, "perihelion from the vector and precession");
    expect_rounds_to(element_row[4], reference.perihelion_deg, "perihelion column");
  }
}

}  // namespace
}  // namespace kerbonix::tables
