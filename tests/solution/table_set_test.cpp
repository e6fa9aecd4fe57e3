// Tests of the orbital table lookups, on small element and precession files written
// into a fresh temporary directory for each test.
#include "solution/table_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "solution/parameter_file.h"
#include "tests/support/io_failure_check.h"
#include "tests/support/scratch_directory.h"
#include "textio/file_position.h"
#include "textio/io_failure.h"
#include "textio/file_statements.h"

namespace kerbonix {
namespace {

using Half = TablePair::Half;

// The date of one line pair (thousands of years) and the four values it holds.
struct TableLine {
  double date;
  double ecc_cos_peri;
  double ecc_sin_peri;
  double obliquity;
  double precession;
};

// Values that differ from date to date, and from one half to the other.
TableLine line_of(double date, Half half) {
  const double half_mark = half == Half::negative ? 0.0 : 0.5;
  return {date, 0.01 + date * 1e-6, -0.02 + date * 2e-6, 0.41 + date * 1e-7, 1.5 + half_mark + date * 1e-4};
}

// Dates from first to last (thousands of years) in steps of step, as a table lists them.
std::vector<double> dates_from(double first, double last, double step) {
  std::vector<double> dates;
  for (double d = first; step > 0 ? d <= last : d >= last; d += step) dates.push_back(d);
  return dates;
}

// Run dates in years: first, then adding step, count dates in all.
std::vector<double> run_dates(double first, double step, int count) {
  std::vector<double> dates;
  for (double t = first; count-- > 0; t += step) dates.push_back(t);
  return dates;
}

// Start offsets of every line of the two files of a half, and their sizes at the end.
struct LineOffsets {
  std::vector<std::uint64_t> element;
  std::vector<std::uint64_t> precession;
};

std::string number_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

int element_unit_of(Half half) { return half == Half::negative ? negative_elements_unit : positive_elements_unit; }
int precession_unit_of(Half half) {
  return half == Half::negative ? negative_precession_unit : positive_precession_unit;
}

class TableSetTest : public ::testing::Test {
 protected:
  ~TableSetTest() override { tables_.close(); }

  // Writes the two files of a half as given and names them in the table names.
  void write_files(Half half, const std::string& element_text, const std::string& precession_text) {
    const bool negative = half == Half::negative;
    name_file(negative ? names_.negative_elements : names_.positive_elements, negative ? "ascneg" : "ascpos",
              element_text);
    name_file(negative ? names_.negative_precession : names_.positive_precession, negative ? "precneg" : "precpos",
              precession_text);
  }

  // Writes a half whose lines hold line_of each date, in the order given.
  LineOffsets write_table(Half half, const std::vector<double>& dates) {
    LineOffsets offsets;
    std::string element_text, precession_text;
    for (double date : dates) {
      const TableLine line = line_of(date, half);
      offsets.element.push_back(element_text.size());
      offsets.precession.push_back(precession_text.size());
      element_text += number_text(line.date) + " " + number_text(line.ecc_cos_peri) + " " +
                      number_text(line.ecc_sin_peri) + " 0.5 0.25\n";
      precession_text +=
          number_text(line.date) + " " + number_text(line.obliquity) + " " + number_text(line.precession) + "\n";
    }
    offsets.element.push_back(element_text.size());
    offsets.precession.push_back(precession_text.size());
    write_files(half, element_text, precession_text);
    return offsets;
  }

  void expect_values(const TableLine& line) {
    EXPECT_EQ(record_.ecc_cos_peri, static_cast<float>(line.ecc_cos_peri));
    EXPECT_EQ(record_.ecc_sin_peri, static_cast<float>(line.ecc_sin_peri));
    EXPECT_EQ(record_.obliquity, static_cast<float>(line.obliquity));
    EXPECT_EQ(record_.precession, static_cast<float>(line.precession));
  }

  void expect_no_values() {
    EXPECT_TRUE(std::isnan(record_.ecc_cos_peri));
    EXPECT_TRUE(std::isnan(record_.ecc_sin_peri));
    EXPECT_TRUE(std::isnan(record_.obliquity));
    EXPECT_TRUE(std::isnan(record_.precession));
  }

  TableNames names_ = unnamed_tables();
  TableSet tables_{names_};
  OrbitalValues record_;

 private:
  // Names that no file has, padded to the field length as the parameter file gives them.
  static TableNames unnamed_tables() {
    const std::string blank(50, ' ');
    return {blank, blank, blank, blank};
  }

  void name_file(std::string& name, const char* file, const std::string& text) {
    const std::string path = (directory_ / file).string();
    ASSERT_LE(path.size(), 50u) << "temporary directory name too long: " << path;
    directory_.write(file, text);
    name = path + std::string(50 - path.size(), ' ');
  }

  testing::ScratchDirectory directory_;
};

// ---------------------------------------------------------------------------
// Runs over evenly spaced tables: every date found, the files left where the
// next date of a run stepping forward in file order is read first, and a cost
// that grows with the table and the run, not with their product.

struct WalkCase {
  const char* name;
  Half half;
  std::vector<double> table;                // dates in file order, thousands of years
  std::vector<double> run;                  // years
  std::optional<std::uint64_t> pairs_read;  // exactly, where the onward search alone finds every date
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class TableWalkTest : public TableSetTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(TableWalkTest, FindsEveryDateAndLeavesTheFilesAtTheNextLine) {
  const WalkCase& c = GetParam();
  const LineOffsets offsets = write_table(c.half, c.table);
  std::unordered_map<double, std::size_t> line_index;
  for (std::size_t i = 0; i < c.table.size(); ++i) line_index[c.table[i]] = i;

  for (double t : c.run) {
    const std::size_t found = line_index.at(t / 1000.0);
    ASSERT_TRUE(tables_.look_up(t, record_)) << "t = " << t;
    expect_values(line_of(c.table[found], c.half));
    const std::size_t next = c.half == Half::positive ? found + 1 : (found == 0 ? 0 : found - 1);
    ASSERT_EQ(read_position(element_unit_of(c.half)), offsets.element[next]) << "t = " << t;
    ASSERT_EQ(read_position(precession_unit_of(c.half)), offsets.precession[next]) << "t = " << t;
  }
  if (c.pairs_read) {
    EXPECT_EQ(tables_.line_pairs_read(), *c.pairs_read);
  } else {
    EXPECT_LE(tables_.line_pairs_read(), 2 * c.table.size() + 4 * c.run.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Walks, TableWalkTest,
                         ::testing::Values(
                             // The first search reads line 0 alone, the second lines 0 and -1, each later one three.
                             WalkCase{"NegativeBackwardBySpacing", Half::negative, dates_from(0, -5000, -1),
                                      run_dates(0, -1000, 5001), 1 + 2 + 3 * 4999},
                             // The first search reads down to -5000, each later one the single line before.
                             WalkCase{"NegativeForwardBySpacing", Half::negative, dates_from(0, -5000, -1),
                                      run_dates(-5000000, 1000, 5001), 5001 + 5000},
                             WalkCase{"PositiveForwardEveryThirdLine", Half::positive, dates_from(0, 1000, 1),
                                      run_dates(1000, 3000, 334), 1001},
                             WalkCase{"NegativeForwardEveryOtherLine", Half::negative, dates_from(0, -5000, -1),
                                      run_dates(-5000000, 2000, 2501), std::nullopt},
                             WalkCase{"NegativeForwardFromInsideTheTable", Half::negative, dates_from(0, -5000, -1),
                                      run_dates(-4000000, 2000, 2001), std::nullopt},
                             WalkCase{"PositiveBackward", Half::positive, dates_from(0, 5000, 1),
                                      run_dates(5000000, -1000, 5000), std::nullopt},
                             WalkCase{"PositiveBackwardEveryThirdLine", Half::positive, dates_from(0, 1000, 1),
                                      run_dates(1000000, -3000, 334), std::nullopt}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// ---------------------------------------------------------------------------
// Sequences of lookups that include dates the tables lack: NaN and false for those,
// the files back where the failed search began, every present date still found.

struct Lookup {
  double t;  // years
  bool present;
};

struct SequenceCase {
  const char* name;
  Half half;
  std::vector<double> table;  // dates in file order, thousands of years
  std::vector<Lookup> lookups;
  bool ordered_table;  // the cost must then stay linear in the table and the run
};

void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.name; }

// Every run date from first to last (years), present when the table lists it.
std::vector<Lookup> lookups_of(const std::vector<double>& table, double first, double step, int count) {
  std::vector<Lookup> lookups;
  for (double t : run_dates(first, step, count)) {
    bool present = false;
    for (double date : table) present = present || date == t / 1000.0;
    lookups.push_back({t, present});
  }
  return lookups;
}

// The table dates walked both ways, then in the table's own order.
std::vector<Lookup> every_date_walks(std::vector<double> table) {
  std::vector<Lookup> lookups;
  std::vector<double> sorted = table;
  std::sort(sorted.begin(), sorted.end());
  for (double d : sorted) lookups.push_back({d * 1000.0, true});
  for (auto d = sorted.rbegin(); d != sorted.rend(); ++d) lookups.push_back({*d * 1000.0, true});
  for (double d : table) lookups.push_back({d * 1000.0, true});
  return lookups;
}

class TableSequenceTest : public TableSetTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(TableSequenceTest, DeliversPresentDatesAndNaNForAbsentOnes) {
  const SequenceCase& c = GetParam();
  write_table(c.half, c.table);
  for (const Lookup& lookup : c.lookups) {
    const bool opened = unit_is_open(precession_unit_of(c.half));
    const std::uint64_t element_before = opened ? read_position(element_unit_of(c.half)) : 0;
    const std::uint64_t precession_before = opened ? read_position(precession_unit_of(c.half)) : 0;
    ASSERT_EQ(tables_.look_up(lookup.t, record_), lookup.present) << "t = " << lookup.t;
    if (lookup.present) {
      expect_values(line_of(lookup.t / 1000.0, c.half));
    } else {
      expect_no_values();
      EXPECT_EQ(read_position(element_unit_of(c.half)), element_before) << "t = " << lookup.t;
      EXPECT_EQ(read_position(precession_unit_of(c.half)), precession_before) << "t = " << lookup.t;
    }
  }
  if (c.ordered_table) {
    EXPECT_LE(tables_.line_pairs_read(), 2 * c.table.size() + 4 * c.lookups.size());
  }
}

const std::vector<double> negative_ten = dates_from(0, -10, -1);
const std::vector<double> positive_ten = dates_from(0, 10, 1);
const std::vector<double> negative_gapped = {0, -1, -2, -5, -6};
const std::vector<double> negative_twenty = dates_from(0, -20, -1);
const std::vector<double> positive_twenty = dates_from(0, 20, 1);
const std::vector<double> negative_reversed = dates_from(-10, 0, 1);
const std::vector<double> positive_reversed = dates_from(10, 1, -1);  // date 0 would go to the negative half
const std::vector<double> negative_shuffled = {-3, 0, -7, -1, -10, -4, -2, -9, -5, -8, -6};
const std::vector<double> positive_shuffled = {4, 9, 2, 7, 10, 1, 5, 8, 3, 6};

INSTANTIATE_TEST_SUITE_P(
    Sequences, TableSequenceTest,
    ::testing::Values(
        SequenceCase{"NegativeOutsideThenInside",
                     Half::negative,
                     negative_ten,
                     {{-3000, true}, {-50000, false}, {-4000, true}, {-1000, true}, {-11000, false}, {0, true}},
                     true},
        SequenceCase{"PositiveOutsideThenInside",
                     Half::positive,
                     positive_ten,
                     {{3000, true}, {50000, false}, {4000, true}, {2000, true}, {11000, false}, {10000, true}},
                     true},
        SequenceCase{
            "OutsideBeforeAnyHit", Half::negative, negative_ten, {{-50000, false}, {-2000, true}, {-0.5, false}}, true},
        SequenceCase{"BetweenLines",
                     Half::negative,
                     negative_ten,
                     {{-3500, false}, {-3000, true}, {-2500, false}, {-2000, true}, {-2000.5, false}},
                     true},
        SequenceCase{"NegativeGappedForward", Half::negative, negative_gapped,
                     lookups_of(negative_gapped, -6000, 1000, 7), true},
        SequenceCase{"NegativeHalfSpacingBackward", Half::negative, negative_twenty,
                     lookups_of(negative_twenty, 0, -500, 41), true},
        SequenceCase{"NegativeHalfSpacingForward", Half::negative, negative_twenty,
                     lookups_of(negative_twenty, -20000, 500, 41), true},
        SequenceCase{"PositiveHalfSpacingForward", Half::positive, positive_twenty,
                     lookups_of(positive_twenty, 500, 500, 40), true},
        SequenceCase{"PositiveHalfSpacingBackward", Half::positive, positive_twenty,
                     lookups_of(positive_twenty, 20000, -500, 40), true},
        SequenceCase{"NegativeReversed", Half::negative, negative_reversed, every_date_walks(negative_reversed), false},
        SequenceCase{"PositiveReversed", Half::positive, positive_reversed, every_date_walks(positive_reversed), false},
        SequenceCase{"NegativeShuffled", Half::negative, negative_shuffled, every_date_walks(negative_shuffled), false},
        SequenceCase{"PositiveShuffled", Half::positive, positive_shuffled, every_date_walks(positive_shuffled), false},
        SequenceCase{"ShuffledWithAbsentDates", Half::negative, negative_shuffled,
                     lookups_of(negative_shuffled, -12000, 500, 25), false}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// ---------------------------------------------------------------------------
// Which files a date uses, what is read from a line, and the life of a run.

TEST_F(TableSetTest, DateZeroUsesTheNegativeFilesOnly) {
  write_table(Half::negative, {0, -1});  // the positive names stay blank: opening them would fail
  for (double zero : {0.0, -0.0}) {
    ASSERT_TRUE(tables_.look_up(zero, record_));
    expect_values(line_of(0, Half::negative));
  }
  EXPECT_FALSE(unit_is_open(positive_elements_unit));
  EXPECT_FALSE(unit_is_open(positive_precession_unit));
}

TEST_F(TableSetTest, RunCrossingZeroOpensEachHalfAtItsFirstDate) {
  write_table(Half::negative, dates_from(0, -3, -1));
  write_table(Half::positive, dates_from(0, 3, 1));
  for (double t : {-2000.0, -1000.0, 0.0}) {
    ASSERT_TRUE(tables_.look_up(t, record_)) << "t = " << t;
    expect_values(line_of(t / 1000.0, Half::negative));
  }
  EXPECT_TRUE(unit_is_open(negative_precession_unit));
  EXPECT_FALSE(unit_is_open(positive_elements_unit));
  const std::uint64_t negative_pairs = tables_.line_pairs_read();
  ASSERT_TRUE(tables_.look_up(1000.0, record_));
  expect_values(line_of(1, Half::positive));
  EXPECT_EQ(tables_.line_pairs_read() - negative_pairs, 2u);  // lines 0 and 1 of the positive files
  ASSERT_TRUE(tables_.look_up(2000.0, record_));
  expect_values(line_of(2, Half::positive));
}

TEST_F(TableSetTest, NumbersAfterTheLastOneReadAreIgnored) {
  write_files(Half::negative, "0 0.1 0.2 0.3 0.4 -1 -1 -1\n-1, 0.11, 0.21, 0.31, 0.41, 7, 7\n",
              "0 0.5 0.6 -1 99\n-1\t0.51\t0.61\t-7\n");
  ASSERT_TRUE(tables_.look_up(0, record_));
  EXPECT_EQ(record_.ecc_cos_peri, 0.1f);
  EXPECT_EQ(record_.ecc_sin_peri, 0.2f);
  EXPECT_EQ(record_.obliquity, 0.5f);
  EXPECT_EQ(record_.precession, 0.6f);
  ASSERT_TRUE(tables_.look_up(-1000, record_));
  EXPECT_EQ(record_.ecc_cos_peri, 0.11f);
  EXPECT_EQ(record_.ecc_sin_peri, 0.21f);
  EXPECT_EQ(record_.obliquity, 0.51f);
  EXPECT_EQ(record_.precession, 0.61f);
}

TEST_F(TableSetTest, LinesEndingInCarriageReturnOrNotEndedAreRead) {
  write_files(Half::negative, "0 0.1 0.2 0 0\r\n-1 0.3 0.4 0 0", "0 0.5 0.6\r\n-1 0.7 0.8");
  write_files(Half::positive, "1 0.1 0.2 0 0\n2 0.3 0.4 0 0", "1 0.5 0.6\n2 0.7 0.8");
  struct Expected {
    double t;
    float ecc_cos_peri;
    float precession;
  };
  for (const Expected& e : {Expected{-1000, 0.3f, 0.8f}, Expected{0, 0.1f, 0.6f}, Expected{-1000, 0.3f, 0.8f},
                            Expected{2000, 0.3f, 0.8f}, Expected{1000, 0.1f, 0.6f}, Expected{2000, 0.3f, 0.8f}}) {
    ASSERT_TRUE(tables_.look_up(e.t, record_)) << "t = " << e.t;
    EXPECT_EQ(record_.ecc_cos_peri, e.ecc_cos_peri) << "t = " << e.t;
    EXPECT_EQ(record_.precession, e.precession) << "t = " << e.t;
  }
}

// A line without a date (empty, blank, or only commas) anywhere in both files: the walks
// in both directions over both halves end, and find every date of the other lines.
TEST_F(TableSetTest, LinesWithoutADateAreStepsOfEverySearch) {
  const std::vector<double> negative = dates_from(0, -6, -1);
  const std::vector<double> positive = dates_from(0, 6, 1);
  for (const std::string inserted : {"", "   ", "\t", " ,  ,"}) {
    for (std::size_t before = 0; before <= negative.size(); ++before) {
      for (Half half : {Half::negative, Half::positive}) {
        const std::vector<double>& table = half == Half::negative ? negative : positive;
        std::string element_text, precession_text;
        for (std::size_t i = 0; i <= table.size(); ++i) {
          if (i == before) {
            element_text += inserted + "\n";
            precession_text += inserted + "\n";
          }
          if (i == table.size()) break;
          const TableLine line = line_of(table[i], half);
          element_text += number_text(line.date) + " " + number_text(line.ecc_cos_peri) + " " +
                          number_text(line.ecc_sin_peri) + " 0 0\n";
          precession_text +=
              number_text(line.date) + " " + number_text(line.obliquity) + " " + number_text(line.precession) + "\n";
        }
        write_files(half, element_text, precession_text);
        std::vector<double> walk = table;
        walk.insert(walk.end(), table.rbegin(), table.rend());
        for (double date : walk) {
          if (half == Half::positive && date == 0) continue;  // date 0 belongs to the negative files
          ASSERT_TRUE(tables_.look_up(date * 1000.0, record_))
              << "date " << date << ", line '" << inserted << "' before line " << before;
          expect_values(line_of(date, half));
        }
        tables_.close();
      }
    }
  }
}

// A run's dates carry the rounding of their computation: a table date within 1.0e-6
// thousand years (about 9 hours) of the run's date is its line, one further away is not.
TEST_F(TableSetTest, DatesWithinTheToleranceFindTheirLines) {
  write_table(Half::negative, dates_from(0, -1010, -1));
  double t = -1.003 * 1000000.0;  // -1002999.9999999999
  ASSERT_NE(t, -1003000.0);
  for (int k = 0; k < 1003; ++k, t = t + 1000.0) {
    ASSERT_TRUE(tables_.look_up(t, record_)) << "t = " << t;
    expect_values(line_of(-1003 + k, Half::negative));
  }
  struct Near {
    double t;
    bool found;
  } cases[] = {{-5000.0009, true}, {-4999.9991, true}, {-5000.0011, false}, {-4999.9989, false}};
  for (const Near& c : cases) {
    tables_.close();
    EXPECT_EQ(tables_.look_up(c.t, record_), c.found) << "t = " << c.t;
  }
}

TEST_F(TableSetTest, DateOnlyInTheElementFileIsNotFound) {
  write_files(Half::negative, "0 0.1 0.2 0 0\n-1 0.3 0.4 0 0\n-1.5 0.5 0.6 0 0\n", "0 0.7 0.8\n-1 0.9 1.0\n");
  EXPECT_FALSE(tables_.look_up(-1500, record_));
  expect_no_values();
  ASSERT_TRUE(tables_.look_up(-1000, record_));
  EXPECT_EQ(record_.ecc_cos_peri, 0.3f);
  EXPECT_EQ(record_.obliquity, 0.9f);
}

struct RoundingCase {
  const char* text;
  float nearest;
};

void PrintTo(const RoundingCase& c, std::ostream* out) { *out << c.text; }

class TableRoundingTest : public TableSetTest, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(TableRoundingTest, ValuesAreDeliveredAsTheNearestFloat) {
  const std::string value = GetParam().text;
  write_files(Half::positive, "1 " + value + " " + value + " 0 0\n", "1 " + value + " " + value + "\n");
  ASSERT_TRUE(tables_.look_up(1000, record_));
  EXPECT_EQ(record_.ecc_cos_peri, GetParam().nearest);
  EXPECT_EQ(record_.ecc_sin_peri, GetParam().nearest);
  EXPECT_EQ(record_.obliquity, GetParam().nearest);
  EXPECT_EQ(record_.precession, GetParam().nearest);
}

INSTANTIATE_TEST_SUITE_P(Values, TableRoundingTest,
                         ::testing::Values(RoundingCase{"0.1", 0.1f}, RoundingCase{"-0.7", -0.7f},
                                           RoundingCase{"0.5", 0.5f}, RoundingCase{"0.409092804", 0.409092804f},
                                           // around half way between 1 and the next float
                                           RoundingCase{"1.00000005960465", 1.00000012f},
                                           RoundingCase{"1.00000005960464", 1.0f},
                                           RoundingCase{"1.000000059604644775390625", 1.0f}));

TEST_F(TableSetTest, CloseEndsTheRunAndTheNextStartsAtTheFirstLines) {
  write_table(Half::negative, dates_from(0, -5, -1));
  write_table(Half::positive, dates_from(0, 5, 1));
  ASSERT_TRUE(tables_.look_up(-3000, record_));
  ASSERT_TRUE(tables_.look_up(3000, record_));
  tables_.close();
  for (int unit :
       {negative_elements_unit, negative_precession_unit, positive_elements_unit, positive_precession_unit}) {
    EXPECT_FALSE(unit_is_open(unit)) << "unit " << unit;
  }
  EXPECT_EQ(tables_.line_pairs_read(), 0u);
  ASSERT_TRUE(tables_.look_up(-3000, record_));
  expect_values(line_of(-3, Half::negative));
  EXPECT_EQ(tables_.line_pairs_read(), 4u);  // lines 0 to -3 again
  tables_.close();
  tables_.close();  // closing units that are not open does nothing
}

// ---------------------------------------------------------------------------
// Failures of the files themselves come from the text layer and end the program.

struct MissingFileCase {
  const char* name;
  double t;
  const char* missing;  // the file left unwritten
  int unit;
};

void PrintTo(const MissingFileCase& c, std::ostream* out) { *out << c.name; }

class TableMissingFileTest : public TableSetTest, public ::testing::WithParamInterface<MissingFileCase> {};

TEST_P(TableMissingFileTest, OpeningFailsForItsUnit) {
  const MissingFileCase& c = GetParam();
  write_table(Half::negative, {0});
  write_table(Half::positive, {1});
  const std::filesystem::path missing = std::string(without_blanks(names_.negative_elements));
  std::filesystem::remove(missing.parent_path() / c.missing);
  if (const auto failure = testing::failure_of([&] { tables_.look_up(c.t, record_); })) {
    EXPECT_EQ(failure->statement, Statement::open);
    EXPECT_EQ(failure->unit, c.unit);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, TableMissingFileTest,
                         ::testing::Values(MissingFileCase{"NegativeElements", 0, "ascneg", 11},
                                           MissingFileCase{"NegativePrecession", 0, "precneg", 12},
                                           MissingFileCase{"PositiveElements", 1000, "ascpos", 13},
                                           MissingFileCase{"PositivePrecession", 1000, "precpos", 14}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(TableSetTest, LettersInAPrecessionLineFailTheRead) {
  write_files(Half::negative, "0 0.1 0.2 0 0\n-1 0.1 0.2 0 0\n", "0 0.4 1.0\nabc 0.4 1.0\n");
  if (const auto failure = testing::failure_of([&] { tables_.look_up(-1000, record_); })) {
    EXPECT_EQ(failure->statement, Statement::read);
    EXPECT_EQ(failure->unit, negative_precession_unit);
    EXPECT_EQ(failure->message, library_message::illegal_numeric_character);
  }
}

// The two discarded numbers of an element line are checked only when the line is read
// whole, as the matched line is: letters there fail the lookup of that line alone.
TEST_F(TableSetTest, LettersInADiscardedColumnFailOnlyTheLookupOfTheirLine) {
  write_files(Half::negative, "0 0.1 0.2 0 0\n-1 0.3 0.4 x1 0\n-2 0.5 0.6 0 0\n",
              "0 0.7 0.8\n-1 0.9 1.0\n-2 1.1 1.2\n");
  ASSERT_TRUE(tables_.look_up(-2000, record_));  // the search passes over line -1
  EXPECT_EQ(record_.ecc_cos_peri, 0.5f);
  if (const auto failure = testing::failure_of([&] { tables_.look_up(-1000, record_); })) {
    EXPECT_EQ(failure->statement, Statement::read);
    EXPECT_EQ(failure->unit, negative_elements_unit);
    EXPECT_EQ(failure->message, library_message::illegal_numeric_character);
  }
}

}  // namespace
}  // namespace kerbonix
