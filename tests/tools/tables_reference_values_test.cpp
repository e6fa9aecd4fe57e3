// The committed default tables against published reference values of the orbit; the
// series themselves are checked against them in tests/series/.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "tests/support/quoted_value.h"
#include "tests/tools/table_test_support.h"

namespace kerbonix::tables {
namespace {

using kerbonix::testing::expect_rounds_to;
using kerbonix::testing::Quoted;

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
    // These assertions stop the test before a short table or row is indexed out of range.
    ASSERT_LT(line, elements.size());
    ASSERT_LT(line, precession.size());
    const auto& element_row = elements[line];
    const auto& precession_row = precession[line];
    // Columns are time, e·cos ϖ, e·sin ϖ, e, and the perihelion in degrees; the precession rows
    // hold time, obliquity and ψ, both angles in radians.
    ASSERT_EQ(element_row.size(), 5u);
    ASSERT_EQ(precession_row.size(), 3u);
    EXPECT_EQ(element_row[0], -reference.lines_before_present);
    EXPECT_EQ(precession_row[0], -reference.lines_before_present);

    // The length of the vector gives e independently of the stored e column, so both are checked
    // against the same quote.
    const double e = std::sqrt(element_row[1] * element_row[1] + element_row[2] * element_row[2]);
    expect_rounds_to(e, reference.eccentricity, "e from the vector");
    expect_rounds_to(element_row[3], reference.eccentricity, "e column");
    expect_rounds_to(precession_row[1] * 180.0 / pi, reference.obliquity_deg, "obliquity");

    double perihelion_deg =
        std::fmod((std::atan2(element_row[2], element_row[1]) + precession_row[2]) * 180.0 / pi, 360.0);
    // std::fmod keeps the sign of its dividend, so the result may lie between -360 and 0; -84.59,
    // for example, becomes 275.41.
    if (perihelion_deg < 0.0) perihelion_deg += 360.0;
    expect_rounds_to(perihelion_deg, reference.perihelion_deg, "perihelion from the vector and precession");
    expect_rounds_to(element_row[4], reference.perihelion_deg, "perihelion column");
  }
}

}  // namespace
}  // namespace kerbonix::tables
