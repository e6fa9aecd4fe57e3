// Layout of the generated tables: the dates of each file, the count of numbers
// on each line, and the plain "number blank number … LF" text of every line.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "tests/tools/table_test_support.h"
#include "series/orbital_series.h"
#include "series/series_coefficients.h"
#include "tables/table_text.h"

namespace kerbonix::tables {
namespace {

using testing::PrintTo;

// Checks the dates, the count of numbers and the plain text of the tables, both those in the
// default directory and those that runs of the generator write to a scratch directory.
// table_layouts says what each file should look like, and expect_layout holds a file against it,
// first as raw text and then as parsed numbers. The tests of step dates compare the text of each
// date, because two different texts can give the same double. The last two tests call the
// formatting and table-building functions directly, without a child process.
struct TableLayout {
  const char* name;
  double date_sign;  // −1 for the past, +1 for the future
  std::size_t numbers_per_line;
};

// Five numbers are the date, two components, the eccentricity and the perihelion in degrees; three
// numbers are the date, one more value and the precession in radians.
const TableLayout table_layouts[] = {
    {"elements-neg.dat", -1.0, 5},
    {"precession-neg.dat", -1.0, 3},
    {"elements-pos.dat", 1.0, 5},
    {"precession-pos.dat", 1.0, 3},
};

// Only digits, signs, points, exponents and single blanks between numbers.
void expect_plain_lines(const std::string& text) {
  std::size_t line_start = 0;
  while (line_start < text.size()) {
    const std::size_t line_end = text.find('\n', line_start);
    // This has to leave the function: without a line end, line_end + 1 would wrap round to 0 and
    // the loop would start again from the top for ever.
    ASSERT_NE(line_end, std::string::npos);
    const std::string line = text.substr(line_start, line_end - line_start);
    EXPECT_EQ(line.find_first_not_of("0123456789+-.e "), std::string::npos) << line;
    EXPECT_EQ(line.find("  "), std::string::npos) << line;
    // The test for an empty line comes first because front() and back() need a character.
    EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << line;
    line_start = line_end + 1;
  }
}

// The dates are the multiples of a step of whole years, each the double nearest to its decimal value.
void expect_layout(const std::filesystem::path& directory, const TableLayout& layout, std::size_t line_count,
                   long step_years) {
  SCOPED_TRACE(layout.name);
  const auto path = directory / layout.name;
  expect_plain_lines(kerbonix::testing::read_file(path));
  const auto rows = testing::read_table(path);
  ASSERT_EQ(rows.size(), line_count);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    ASSERT_EQ(rows[k].size(), layout.numbers_per_line) << "line " << k + 1;
    // Whole years are multiplied exactly and divided once, which gives the double nearest to the
    // decimal date: 3 steps of 100 years are 300 / 1000.0 = 0.3, while 3 * 0.1 gives
    // 0.30000000000000004.
    EXPECT_EQ(rows[k][0], layout.date_sign * static_cast<double>(static_cast<long>(k) * step_years) / 1000.0)
        << "line " << k + 1;
  }
  // The loop above cannot see this, since -0.0 and 0.0 compare equal.
  EXPECT_FALSE(std::signbit(rows[0][0])) << "date 0 is written without a sign";
}

TEST(TablesFormat, DefaultTablesRunAMillionYearsEitherWayInStepsOfOneThousand) {
  for (const TableLayout& layout : table_layouts)
    expect_layout(testing::default_tables_directory(), layout, 1001, 1000);
}

TEST(TablesFormat, ElementLinesCarryTheEccentricityAndReducedPerihelion) {
  const auto rows = testing::read_table(testing::default_tables_directory() / "elements-neg.dat");
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 5u);
    // Near an eccentricity of 0.02, neighbouring doubles lie about 3.5e-18 apart, so the tolerance
    // leaves room for less than three such steps.
    EXPECT_NEAR(row[3], std::sqrt(row[1] * row[1] + row[2] * row[2]), 1e-17) << "date " << row[0];
    EXPECT_GE(row[4], 0.0) << "date " << row[0];
    EXPECT_LT(row[4], 360.0) << "date " << row[0];
  }
}

TEST(TablesFormat, PrecessionIsNotReducedAndGrowsWithTime) {
  const auto past = testing::read_table(testing::default_tables_directory() / "precession-neg.dat");
  const auto future = testing::read_table(testing::default_tables_directory() / "precession-pos.dat");
  ASSERT_FALSE(past.empty());
  ASSERT_FALSE(future.empty());
  // About 50.44 arcsec a year: some −245 radians a million years ago, +245 ahead.
  EXPECT_NEAR(past.back()[2], -244.5, 1.0);
  EXPECT_NEAR(future.back()[2], 244.6, 1.0);
  // The dates of this file run back from 0, so the precession falls from line to line; reducing it
  // to one turn would make it jump up now and then.
  for (std::size_t k = 1; k < past.size(); ++k) EXPECT_LT(past[k][2], past[k - 1][2]) << "line " << k + 1;
}

TEST(TablesFormat, DefaultParameterFileNamesTheFourTables) {
  const std::string parameters = kerbonix::testing::read_file(testing::default_tables_directory() / "Kerbonix.par");
  EXPECT_NE(parameters.find("&NAMSTD"), std::string::npos);
  for (const TableLayout& layout : table_layouts) {
    EXPECT_NE(parameters.find("'" + std::string(layout.name) + "'"), std::string::npos) << layout.name;
  }
}

struct GridCase {
  const char* name;
  std::string span;
  std::string step;
  std::size_t line_count;
  long step_years;
};

// InexactStep guards the count of dates: in doubles 0.3 / 0.1 is 2.9999999999999996, and cutting
// that off would lose the last of the four dates. When the span is no multiple of the step, the
// last date stays inside it: 0, 3, 6 and 9 for a span of 10.
const GridCase grid_cases[] = {
    {"HalfSteps", "3", "0.5", 7, 500},
    {"PresentOnly", "0", "1", 1, 1000},
    {"InexactStep", "0.3", "0.1", 4, 100},
    {"SpanNotAMultipleOfStep", "10", "3", 4, 3000},
};

class TablesGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(TablesGrid, WritesEveryDateOfTheSpan) {
  const GridCase& grid = GetParam();
  const kerbonix::testing::ScratchDirectory output;
  const auto run = testing::run_generator({"--coefficients", testing::bundled_coefficients_directory().string(),
                                           "--out", output.path().string(), "--span", grid.span, "--step", grid.step});
  ASSERT_EQ(run.status, 0) << run.error_output;
  for (const TableLayout& layout : table_layouts)
    expect_layout(output.path(), layout, grid.line_count, grid.step_years);
}

INSTANTIATE_TEST_SUITE_P(SpansAndSteps, TablesGrid, ::testing::ValuesIn(grid_cases), testing::NamedCase{});

// A whole number of years written in thousands of years, from its digits: 11600 as "11.6".
std::string decimal_kyr(long years) {
  std::string text = std::to_string(years / 1000);
  if (const long fraction = years % 1000; fraction != 0) {
    // Adding 1000 keeps the leading zeros of the fraction: 12050 years leave 50, then "1050",
    // "050" and, without the end zeros, "05", so the text is "12.05". The fraction is not zero
    // here, so a digit always remains.
    std::string digits = std::to_string(1000 + fraction).substr(1);
    text += "." + digits.substr(0, digits.find_last_not_of('0') + 1);
  }
  return text;
}

struct StepCase {
  const char* name;
  std::string step;
  long step_years;
};

const StepCase step_cases[] = {
    {"Tenth", "0.1", 100}, {"Quarter", "0.25", 250}, {"Half", "0.5", 500}, {"Two", "2", 2000}};

class TablesStepDates : public ::testing::TestWithParam<StepCase> {};

// Steps without an exact binary form used to give dates such as -11.600000000000001,
// which a run at the same step never meets.
TEST_P(TablesStepDates, AreTheShortestDecimalsOfTheirMultipleOfTheStep) {
  const StepCase& step = GetParam();
  const kerbonix::testing::ScratchDirectory output;
  const auto run = testing::run_generator({"--coefficients", testing::bundled_coefficients_directory().string(),
                                           "--out", output.path().string(), "--span", "12", "--step", step.step});
  ASSERT_EQ(run.status, 0) << run.error_output;
  for (const TableLayout& layout : table_layouts) {
    SCOPED_TRACE(layout.name);
    std::istringstream lines(kerbonix::testing::read_file(output.path() / layout.name));
    std::string line;
    long k = 0;
    for (; std::getline(lines, line); ++k) {
      const std::string magnitude = decimal_kyr(k * step.step_years);
      // Date 0 has no sign in the tables of the past either.
      const std::string expected = layout.date_sign < 0 && k > 0 ? "-" + magnitude : magnitude;
      ASSERT_EQ(line.substr(0, line.find(' ')), expected) << "line " << k + 1;
    }
    // Both ends count, and the steps all divide 12000 evenly: a step of 100 years gives 121 lines,
    // one of 250 gives 49.
    EXPECT_EQ(k, 12000 / step.step_years + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, TablesStepDates, ::testing::ValuesIn(step_cases), testing::NamedCase{});

struct DecimalCase {
  double value;
  const char* text;
};

const DecimalCase decimal_cases[] = {
    {0.0, "0"},       {-1.0, "-1"}, {1000.0, "1000"}, {0.1, "0.1"}, {0.016723932996732707, "0.016723932996732707"},
    {1e-20, "1e-20"},
};

TEST(TablesShortestDecimal, WritesTheShortestExactForm) {
  for (const DecimalCase& decimal : decimal_cases) EXPECT_EQ(shortest_decimal(decimal.value), decimal.text);
}

// The dates are shared out among threads in blocks; the texts are those of one thread
// for any count, more threads than dates included.
TEST(TablesThreads, GiveTheTextsOfOneThread) {
  const OrbitalSeries series(read_series_coefficients(testing::bundled_coefficients_directory("berger1990")));
  // The spans have 41 past and 31 future dates, the present alone, and four past dates, so 100
  // threads outnumber the dates in all three.
  for (const TableSpan span : {TableSpan{-40.0, 30.0, 1.0}, TableSpan{0.0, 0.0, 1.0}, TableSpan{-3.0, 0.0, 1.0}}) {
    SCOPED_TRACE(span.from_kyr);
    const TableTexts one = build_table_texts(series, span, 1);
    for (const unsigned threads : {2u, 7u, 100u}) {
      const TableTexts many = build_table_texts(series, span, threads);
      for (std::size_t i = 0; i < one.size(); ++i) EXPECT_EQ(many[i].text, one[i].text) << threads << " threads";
    }
  }
}

}  // namespace
}  // namespace kerbonix::tables
