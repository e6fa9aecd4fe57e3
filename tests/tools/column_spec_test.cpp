// The --columns choice: the forms it accepts and what each names, and
// the message for each form it refuses.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/tools/table_test_support.h"
#include "tables/column_spec.h"

namespace kerbonix::tables {
namespace {

using testing::PrintTo;

// An entry is role=column, with options after further colons. Eccentricity carries none, while
// time and the two angles need a unit. Without past-positive the flag stays false.
TEST(TablesColumnSpec, TakesPositionsUnitsAndConventions) {
  const ColumnSpec chosen = parse_column_spec("time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:deg:sun");
  EXPECT_EQ(chosen.time.position, 1u);
  EXPECT_EQ(chosen.eccentricity.position, 2u);
  EXPECT_EQ(chosen.obliquity.position, 3u);
  EXPECT_EQ(chosen.perihelion.position, 4u);
  EXPECT_EQ(chosen.time_unit, TimeUnit::kyr);
  EXPECT_FALSE(chosen.past_positive);
  EXPECT_EQ(chosen.obliquity_unit, AngleUnit::radians);
  EXPECT_EQ(chosen.perihelion_unit, AngleUnit::degrees);
  EXPECT_TRUE(chosen.sun_perihelion);
}

TEST(TablesColumnSpec, TakesHeaderNamesInAnyOrderWithBlanks) {
  const ColumnSpec chosen = parse_column_spec(
      " perihelion = lp : rad : earth , eccentricity=ecc, time=age:Myr:past-positive,obliquity=12:deg");
  // Columns are counted from 1, so position 0 is free to mean that the column is chosen by its
  // header name.
  EXPECT_EQ(chosen.perihelion.position, 0u);
  EXPECT_EQ(chosen.perihelion.name, "lp");
  EXPECT_EQ(chosen.eccentricity.name, "ecc");
  EXPECT_EQ(chosen.time.name, "age");
  EXPECT_EQ(chosen.obliquity.position, 12u);
  EXPECT_EQ(chosen.time_unit, TimeUnit::myr);
  EXPECT_TRUE(chosen.past_positive);
  EXPECT_FALSE(chosen.sun_perihelion);
  // past-negative is accepted as a written option, and yr gives TimeUnit::years.
  EXPECT_EQ(parse_column_spec("time=1:yr:past-negative,eccentricity=2,obliquity=3:rad,perihelion=4:rad").time_unit,
            TimeUnit::years);
}

// ka is the unit of time that Kerbonix-batch writes into its NetCDF files.
TEST(TablesColumnSpec, TakesKaAsKyrAndNamesWithBlanksAndBrackets) {
  // Only a colon or a comma ends a name, so the blanks, the brackets and the "ka" inside "Age [ka
  // BP]" belong to it, and the unit is the "ka" after the colon.
  const ColumnSpec chosen =
      parse_column_spec("time=Age [ka BP]:ka:past-positive,eccentricity=2,obliquity=Obl [deg]:deg,perihelion=4:deg");
  EXPECT_EQ(chosen.time_unit, TimeUnit::kyr);
  EXPECT_EQ(chosen.time.name, "Age [ka BP]");
  EXPECT_EQ(chosen.obliquity.name, "Obl [deg]");
}

struct BadSpec {
  const char* name;
  const char* text;
  const char* message;
};

// Apart from the empty text and RoleTwice, each text is a full choice with one thing wrong, so no
// other refusal can take the place of the expected one. RoleTwice also lacks three roles, yet the
// repeated time has to be reported first. UnitCase shows that units are matched by exact case: KYR
// is refused where kyr is taken.
const BadSpec bad_specs[] = {
    {"Empty", "", "\"\" is not of the form role=column"},
    {"UnknownRole", "date=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:rad",
     "\"date\" is none of time, eccentricity, obliquity, perihelion"},
    {"RoleTwice", "time=1:kyr,time=2:kyr", "time is given twice"},
    {"MissingRole", "time=1:kyr,eccentricity=2,obliquity=3:rad", "the column of perihelion is missing"},
    {"NoColumn", "time=:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:rad", "time names no column"},
    {"ColumnZero", "time=0:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:rad",
     "columns are counted from 1, so time=0 names none"},
    {"TimeWithoutUnit", "time=1,eccentricity=2,obliquity=3:rad,perihelion=4:rad",
     "time needs its unit: time=N:yr, :kyr (or :ka) or :Myr"},
    {"AngleWithoutUnit", "time=1:kyr,eccentricity=2,obliquity=3,perihelion=4:rad",
     "obliquity needs its unit: obliquity=N:deg or :rad"},
    {"TwoUnits", "time=1:kyr:yr,eccentricity=2,obliquity=3:rad,perihelion=4:rad", "time is given two units"},
    {"TwoConventions", "time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:rad:sun:earth",
     "perihelion is given two conventions"},
    {"UnitOfTheWrongRole", "time=1:deg,eccentricity=2,obliquity=3:rad,perihelion=4:rad",
     "\"deg\" is not an option of time"},
    {"UnitOfEccentricity", "time=1:kyr,eccentricity=2:rad,obliquity=3:rad,perihelion=4:rad",
     "\"rad\" is not an option of eccentricity"},
    {"SunForObliquity", "time=1:kyr,eccentricity=2,obliquity=3:rad:sun,perihelion=4:rad",
     "\"sun\" is not an option of obliquity"},
    {"UnitCase", "time=1:KYR,eccentricity=2,obliquity=3:rad,perihelion=4:rad", "\"KYR\" is not an option of time"},
};

// Adds nothing to the GoogleTest base; it gives the parameterized test its suite name and its
// BadSpec parameter.
class TablesBadColumnSpec : public ::testing::TestWithParam<BadSpec> {};

TEST_P(TablesBadColumnSpec, IsRefusedWithWhatIsWrong) {
  try {
    parse_column_spec(GetParam().text);
    // FAIL returns from the test without throwing, so the handler below sees only what
    // parse_column_spec throws.
    FAIL() << "accepted";
  } catch (const std::invalid_argument& error) {
    // The whole message is compared, with its "--columns: " prefix, so any change of wording in
    // the parser has to be made in the table too.
    EXPECT_EQ(std::string(error.what()), "--columns: " + std::string(GetParam().message)) << error.what();
  }
}

// The last argument makes the test name suffix from each parameter. GoogleTest wants these
// suffixes unique and made of letters, digits and underscores, which holds for the names in the
// table.
INSTANTIATE_TEST_SUITE_P(ColumnChoices, TablesBadColumnSpec, ::testing::ValuesIn(bad_specs), testing::NamedCase{});

}  // namespace
}  // namespace kerbonix::tables
