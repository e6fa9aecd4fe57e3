// The forms a columns file may take (separators, comments, a header row, exponents,
// line ends, order) all give the same tables, and what an import writes: the lines
// of each half, and a Kerbonix.par with the grid of the dates.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "tests/tools/table_test_support.h"

namespace kerbonix::tables {
namespace {

using testing::PrintTo;

// Imported::files follows this order, and the tests rely on it by index: 0 is the past elements, 2
// the future elements, and back() is Kerbonix.par. Reordering the names means changing those
// tests.
constexpr const char* table_files[] = {"elements-neg.dat", "precession-neg.dat", "elements-pos.dat",
                                       "precession-pos.dat", "Kerbonix.par"};

// The plainest choice of columns, and the default of Form, so a row states its own only when the
// layout or the units differ.
constexpr const char* plain_columns = "time=1:kyr,eccentricity=2,obliquity=3:deg,perihelion=4:deg";
// The reference orbit: two past dates, 0 and one future date, so both halves get rows. It must
// stay defined above forms, whose TimeInKa row copies it while the file's constants are
// initialised in order.
const std::string plain_text = "-2 0.01 22.5 100\n-1 0.011 23 110\n0 0.012 23.5 120\n1 0.013 24 130\n";

// The result of one import held in memory, so tests can compare runs without keeping their
// directories.
struct Imported {
  int status = -1;
  std::string error_output;
  std::vector<std::string> files;  // in the order of table_files
};

// Each call works in a scratch directory of its own, local to the function, so the written files
// are read into strings before it returns.
Imported import_text(const std::string& text, const std::string& columns, std::vector<std::string> more = {}) {
  const kerbonix::testing::ScratchDirectory scratch;
  std::filesystem::create_directory(scratch / "out");
  const auto input = scratch.write("in.txt", text);
  std::vector<std::string> arguments = {"--import", input.string(), "--columns",
                                        columns,    "--out",        (scratch / "out").string()};
  arguments.insert(arguments.end(), more.begin(), more.end());
  const auto run = testing::run_generator(arguments);
  Imported imported{run.status, run.error_output, {}};
  // Reads every name in turn whatever the status was, which keeps files[i] matched with
  // table_files[i].
  for (const char* name : table_files) imported.files.push_back(kerbonix::testing::read_file(scratch / "out" / name));
  return imported;
}

// One way of writing the four dates of plain_text. The numbers may look different but must stand
// for the same orbits after conversion.
struct Form {
  const char* name;
  std::string text;
  const char* columns = plain_columns;
};

// Each row must come to the values of plain_text. In ExponentsAndSigns, 2.25d+1 is 22.5 and 12E-3
// is 0.012, with D accepted as an exponent letter. In AgesInYears, the age 2000 becomes the date
// -2. In SunPerihelion, 280 less 180 degrees is 100. In the tab-separated form an empty Note cell
// still holds its place, so the obliquity stays in the fourth column; its names match with the
// bracketed unit, as "Peri [deg]", or without it, as "Age".
const Form forms[] = {
    {"CommentsAndBlankLines",
     "# a solution\n% written by someone\n   ! indented\n\n-2 0.01 22.5 100\n \t \n-1 0.011 23 110\n"
     "0 0.012 23.5 120\n#\n1 0.013 24 130\n"},
    {"HeaderRowByName", "t e \"obl\" peri\n-2 0.01 22.5 100\n-1 0.011 23 110\n0 0.012 23.5 120\n1 0.013 24 130\n",
     "perihelion=peri:deg,obliquity=obl:deg,time=t:kyr,eccentricity=e"},
    {"HeaderRowByPosition", "t e obl peri\n-2 0.01 22.5 100\n-1 0.011 23 110\n0 0.012 23.5 120\n1 0.013 24 130\n"},
    {"CommasAndBlanks", "-2, 0.01, 22.5, 100\n-1 ,0.011,23 , 110\n0,0.012,23.5,120\n1,0.013,24,130\n"},
    {"Semicolons", "-2;0.01;22.5;100\n-1;0.011;23;110\n0;0.012;23.5;120\n1;0.013;24;130\n"},
    {"Tabs", "-2\t0.01\t22.5\t100\n-1\t0.011\t23\t110\n0\t0.012\t23.5\t120\n1\t0.013\t24\t130\n"},
    {"ExponentsAndSigns", "-2.0D0 1.0D-2 2.25d+1 1E2\n-1e0 +1.1e-2 23. 1.1D2\n-0 12E-3 23.5 120.0\n+1 .013 24 130\n"},
    {"CrLfWithoutLastLineEnd", "-2 0.01 22.5 100\r\n-1 0.011 23 110\r\n0 0.012 23.5 120\r\n1 0.013 24 130"},
    {"ByteOrderMark", "\xEF\xBB\xBF-2 0.01 22.5 100\n-1 0.011 23 110\n0 0.012 23.5 120\n1 0.013 24 130\n"},
    {"MostRecentFirst", "1 0.013 24 130\n0 0.012 23.5 120\n-1 0.011 23 110\n-2 0.01 22.5 100\n"},
    {"MoreColumns", "-2 0.01 22.5 100 x\n-1 0.011 23 110 y z\n0 0.012 23.5 120 1\n1 0.013 24 130 2\n"},
    {"AgesInYears", "2000 0.01 22.5 100\n1000 0.011 23 110\n0 0.012 23.5 120\n-1000 0.013 24 130\n",
     "time=1:yr:past-positive,eccentricity=2,obliquity=3:deg,perihelion=4:deg"},
    {"SunPerihelion", "-2 0.01 22.5 280\n-1 0.011 23 290\n0 0.012 23.5 300\n1 0.013 24 310\n",
     "time=1:kyr,eccentricity=2,obliquity=3:deg,perihelion=4:deg:sun"},
    {"TimeInKa", plain_text, "time=1:ka,eccentricity=2,obliquity=3:deg,perihelion=4:deg"},
    // As paleoclimate data are often published: a description block, a tab-separated header
    // row whose names carry their unit in brackets, and empty cells in columns not chosen.
    {"TabSeparatedWithDescriptionAndUnits",
     "/* DATA DESCRIPTION:\nCitation:\tSomeone (2004): an orbital solution\n# not a comment in here\n"
     "Parameter(s):\tAge [ka BP]\t*/\n"
     "Age [ka BP]\tEcc\tNote\tObl [deg]\tPeri [deg]\n"
     "2\t0.01\t\t22.5\t100\n1\t0.011\tsmall gap\t23\t110\r\n0\t0.012\t\t23.5\t120\n-1\t0.013\t \t24\t130\n",
     "time=Age:kyr:past-positive,eccentricity=Ecc,obliquity=Obl:deg,perihelion=Peri [deg]:deg"},
};

class TablesImportForm : public ::testing::TestWithParam<Form> {};

// Imports the plain text again for each form, so a case can run alone and depends on no stored
// tables.
TEST_P(TablesImportForm, GivesTheTablesOfThePlainFile) {
  const Imported plain = import_text(plain_text, plain_columns);
  ASSERT_EQ(plain.status, 0) << plain.error_output;
  const Imported form = import_text(GetParam().text, GetParam().columns);
  ASSERT_EQ(form.status, 0) << form.error_output;
  for (std::size_t i = 0; i < std::size(table_files); ++i) {
    // Only the four tables are compared here; the grid tests below cover the parameter file. The
    // std::string makes this a comparison of text, since two const char* would be compared as
    // addresses.
    if (table_files[i] == std::string("Kerbonix.par")) continue;
    // Compares the bytes of the files, so a unit conversion that changed even a last written digit
    // would fail.
    EXPECT_EQ(form.files[i], plain.files[i]) << table_files[i];
  }
}

INSTANTIATE_TEST_SUITE_P(ColumnsFiles, TablesImportForm, ::testing::ValuesIn(forms), testing::NamedCase{});

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Checks the numbers themselves, where the forms above are only compared with one another.
TEST(TablesImportLines, HoldTheOrbitFromTheMovingEquinoxWithoutPrecession) {
  const kerbonix::testing::ScratchDirectory scratch;
  const auto input = scratch.write("in.txt", plain_text);
  const auto run = testing::run_generator(
      {"--import", input.string(), "--columns", plain_columns, "--out", scratch.path().string()});
  ASSERT_EQ(run.status, 0) << run.error_output;
  EXPECT_EQ(run.output, "Kerbonix-tables: 4 dates from -2 to 1 thousand years after 1950, imported into " +
                            scratch.path().string() + "\n");

  struct Expected {
    double date, e, obliquity_deg, perihelion_deg;
  };
  // The past table runs from 0 backwards although the input is written oldest first, and the
  // future table runs from 0 forwards. The date 0 stands at the head of both.
  const std::vector<Expected> past = {{0, 0.012, 23.5, 120}, {-1, 0.011, 23, 110}, {-2, 0.01, 22.5, 100}};
  const std::vector<Expected> future = {{0, 0.012, 23.5, 120}, {1, 0.013, 24, 130}};
  for (const auto& [half, expected] : {std::pair{"neg", past}, std::pair{"pos", future}}) {
    SCOPED_TRACE(half);
    const auto elements = testing::read_table(scratch / ("elements-" + std::string(half) + ".dat"));
    const auto precession = testing::read_table(scratch / ("precession-" + std::string(half) + ".dat"));
    // These must be ASSERTs, as the loop below indexes both tables up to expected.size().
    ASSERT_EQ(elements.size(), expected.size());
    ASSERT_EQ(precession.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      const Expected& date = expected[k];
      ASSERT_EQ(elements[k].size(), 5u);
      EXPECT_EQ(elements[k][0], date.date);
      // The second and third fields are e cos and e sin of the perihelion: for the date 0, 0.012
      // at 120 degrees gives -0.006 and about 0.0104. Neighbouring doubles near 0.01 lie about
      // 1.7e-18 apart, so the tolerance allows only a few steps of rounding.
      EXPECT_NEAR(elements[k][1], date.e * std::cos(radians(date.perihelion_deg)), 1e-17);
      EXPECT_NEAR(elements[k][2], date.e * std::sin(radians(date.perihelion_deg)), 1e-17);
      EXPECT_NEAR(elements[k][3], date.e, 1e-17);
      EXPECT_NEAR(elements[k][4], date.perihelion_deg, 1e-12);
      ASSERT_EQ(precession[k].size(), 3u);
      EXPECT_EQ(precession[k][0], date.date);
      // The input is in degrees and the table in radians: 23.5 becomes about 0.4102.
      EXPECT_NEAR(precession[k][1], radians(date.obliquity_deg), 1e-16);
      EXPECT_EQ(precession[k][2], 0.0) << "no precession: the perihelion is from the moving equinox";
    }
  }
  // The grid is in other units than the input: the oldest date, -2 thousand years, is -0.002
  // million, and the spacing of 1 is 1000 years. It ends at 0 although the dates go on to 1. The
  // comparison is exact, so wording and blanks count.
  EXPECT_EQ(kerbonix::testing::read_file(scratch / "Kerbonix.par"),
            "! Written by Kerbonix-tables --import: 4 dates from -2 to 1\n"
            "! thousand years after 1950, one every 1 thousand years.\n"
            "&NAMSTD\n"
            " nomascneg = 'elements-neg.dat', nomprecneg = 'precession-neg.dat'\n"
            " nomascpos = 'elements-pos.dat', nomprecpos = 'precession-pos.dat'\n"
            " ! time grid: first and last date in millions of years, step in years\n"
            " datedebut = -0.002, datefin = 0, pas = 1000\n"
            " ! solar constant in watts per square metre\n"
            " so = 1365\n"
            "/\n");
}

// The line of the parameter file that holds the grid.
std::string grid_line(const Imported& imported) {
  // Relies on Kerbonix.par being the last name in table_files.
  const std::string& parameters = imported.files.back();
  const auto start = parameters.find(" datedebut");
  return parameters.substr(start, parameters.find('\n', start) - start);
}

TEST(TablesImportGrid, RunsFromTheOldestDateToZeroOrToTheNewest) {
  const Imported both_sides = import_text(plain_text, plain_columns);
  EXPECT_EQ(grid_line(both_sides), " datedebut = -0.002, datefin = 0, pas = 1000");

  // The newest date is -4, so the grid ends at -0.004 instead of 0. The step is 0.1 thousand
  // years, written as a clean 100 despite the rounding of -4.1 less -4.2.
  const Imported past_only = import_text("-4.2 0.01 23 100\n-4.1 0.01 23 100\n-4 0.01 23 100\n", plain_columns);
  ASSERT_EQ(past_only.status, 0) << past_only.error_output;
  EXPECT_EQ(grid_line(past_only), " datedebut = -0.0042, datefin = -0.004, pas = 100");
  // Index 2 is elements-pos.dat, which is written but holds no lines.
  EXPECT_EQ(past_only.files[2], "") << "no date for the future table";

  // One date has no spacing to measure, and the step is then written as 1000.
  const Imported one_date = import_text("-7 0.01 23 100\n", plain_columns);
  ASSERT_EQ(one_date.status, 0) << one_date.error_output;
  EXPECT_EQ(grid_line(one_date), " datedebut = -0.007, datefin = -0.007, pas = 1000");
}

TEST(TablesImportGrid, SpanKeepsTheDatesBetweenItsBounds) {
  std::string text;
  for (int date = -5; date <= 5; ++date) text += std::to_string(date) + " 0.01 23 100\n";
  // Both bounds belong to the span, so -3 to 2 keeps six of the eleven dates.
  const Imported imported = import_text(text, plain_columns, {"--span-from", "-3", "--span-to", "2"});
  ASSERT_EQ(imported.status, 0) << imported.error_output;
  EXPECT_EQ(grid_line(imported), " datedebut = -0.003, datefin = 0, pas = 1000");
  // The past table holds 0, -1, -2 and -3, and the future table below holds 0, 1 and 2. The 0 is
  // in both, so the lines add up to seven for six dates.
  EXPECT_EQ(std::count(imported.files[0].begin(), imported.files[0].end(), '\n'), 4);
  EXPECT_EQ(std::count(imported.files[2].begin(), imported.files[2].end(), '\n'), 3);
}

TEST(TablesImportGrid, SolarConstantIsWrittenAsGiven) {
  const Imported imported = import_text(plain_text, plain_columns, {"--solar-constant", "1360.8"});
  ASSERT_EQ(imported.status, 0) << imported.error_output;
  // The line ends on both sides make this match the whole line, so a value with further digits
  // would not pass.
  EXPECT_NE(imported.files.back().find("\n so = 1360.8\n"), std::string::npos) << imported.files.back();
}

}  // namespace
}  // namespace kerbonix::tables
