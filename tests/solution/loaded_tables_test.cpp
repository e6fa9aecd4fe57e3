// The tables held in memory: the same 32-bit values as the streaming lookups of the
// menu programs for every date, NaN (nothing) elsewhere, interpolation between lines
// on request, and failures that name the file and line.
#include "solution/loaded_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "tests/support/scratch_directory.h"

namespace kerbonix {
namespace {

using testing::ScratchDirectory;

// Checks tables loaded whole into memory against the streaming lookups that read the same files,
// then checks what loading adds: interpolation, a choice of halves, and failures that carry file,
// key and line. The fixture writes four small files and keeps their paths in names_, which
// load_tables and TableSet both take. Tests that need a broken set change a path or overwrite a
// file before loading.
class LoadedTablesTest : public ::testing::Test {
 protected:
  // Negative files 0, -1, ..., -4 and positive ones 0, 1, 2, written in the number forms
  // that list-directed input accepts, with values that have no exact 32-bit form.
  void SetUp() override {
    // The numbers use commas, D exponents and missing leading zeros, and -3 has surplus text after
    // the values that are needed.
    dir_.write("en",
               "0 0.1, -0.2 9 9\n-1 1.1D-1 -2.1E-1 9 9\n-2,0.12,-0.22,9,9\n-3 .13 -.23 9 9 extra 7\n"
               "-4 0.14 -0.24 9 9\n");
    dir_.write("pn", "0 0.4091 0.3\n-1 0.4092 -0.1\n-2 0.4093 -0.5\n-3 0.4094 -0.9\n-4 0.4095 -1.3\n");
    // The positive files repeat the negative line for date 0, so interpolation between 0 and 1
    // finds both neighbours within its own half.
    dir_.write("ep", "0 0.1 -0.2 9 9\n1 0.09 -0.19 9 9\n2 0.08 -0.18 9 9\n");
    dir_.write("pp", "0 0.4091 0.3\n1 0.4090 0.7\n2 0.4089 1.1\n");
    // The order is negative elements, negative precession, positive elements, positive precession.
    names_ = {(dir_ / "en").string(), (dir_ / "pn").string(), (dir_ / "ep").string(), (dir_ / "pp").string()};
  }

  ScratchDirectory dir_;
  TableNames names_;
};

// Compares doubles exactly, since a tolerance would hide a value that had skipped the rounding to
// 32 bits.
void expect_same_bits(const Orbit& a, const Orbit& b) {
  EXPECT_EQ(a.ecc_cos_peri, b.ecc_cos_peri);
  EXPECT_EQ(a.ecc_sin_peri, b.ecc_sin_peri);
  EXPECT_EQ(a.obliquity, b.obliquity);
  EXPECT_EQ(a.precession, b.precession);
}

TEST_F(LoadedTablesTest, EveryDateGivesTheValuesOfTheStreamingLookups) {
  const LoadedTables loaded = load_tables(names_, true, true);
  TableSet streaming(names_);
  // Multiples of 1000 are exact in double, so the loop reaches 2000 and covers seven dates. The
  // streaming side takes years, the loaded side thousands of years.
  for (double years = -4000.0; years <= 2000.0; years += 1000.0) {
    SCOPED_TRACE(years);
    OrbitalValues record;
    ASSERT_TRUE(streaming.look_up(years, record));
    const std::optional<Orbit> orbit = loaded.orbit_at(years / 1000.0, false);
    ASSERT_TRUE(orbit.has_value());
    expect_same_bits(*orbit, widen(record));
  }
  streaming.close();
  // Anchors the comparison to a known number: 1.1D-1 in the file has to arrive as 0.11f, which two
  // equally wrong readers would miss.
  EXPECT_EQ(static_cast<float>(loaded.orbit_at(-1.0, false)->ecc_cos_peri), 0.11f);
}

TEST_F(LoadedTablesTest, DatesWithinTheToleranceAreTableDatesAndOthersAreNot) {
  const LoadedTables loaded = load_tables(names_, true, true);
  // The tolerance is 1e-6 thousand years, so an offset of 0.9e-6 still finds the line of -2 and
  // 2e-6 does not.
  EXPECT_TRUE(loaded.orbit_at(-2.0 + 0.9e-6, false).has_value());
  EXPECT_FALSE(loaded.orbit_at(-2.0 + 2e-6, false).has_value());
  EXPECT_FALSE(loaded.orbit_at(-0.5, false).has_value());
  EXPECT_FALSE(loaded.orbit_at(-5.0, false).has_value());
  EXPECT_FALSE(loaded.orbit_at(3.0, false).has_value());
  // NaN yields no orbit even when interpolation is allowed.
  EXPECT_FALSE(loaded.orbit_at(std::nan(""), true).has_value());
  // Date 0 belongs to the negative files.
  EXPECT_EQ(loaded.orbit_at(0.0, false)->precession, static_cast<double>(0.3f));
}

TEST_F(LoadedTablesTest, InterpolationIsLinearBetweenTheNeighbouringLinesOfTheHalf) {
  const LoadedTables loaded = load_tables(names_, true, true);
  const Orbit a = *loaded.orbit_at(-2.0, false);
  const Orbit b = *loaded.orbit_at(-3.0, false);
  const Orbit between = *loaded.orbit_at(-2.25, true);
  // -2.25 lies a quarter of the way from -2 to -3, so the weight of the farther line is 0.25: 0.12
  // and 0.13 give about 0.1225.
  EXPECT_DOUBLE_EQ(between.ecc_cos_peri, a.ecc_cos_peri + (b.ecc_cos_peri - a.ecc_cos_peri) * 0.25);
  EXPECT_DOUBLE_EQ(between.precession, a.precession + (b.precession - a.precession) * 0.25);
  EXPECT_DOUBLE_EQ(loaded.orbit_at(0.5, true)->obliquity,
                   (static_cast<double>(0.4091f) + static_cast<double>(0.4090f)) / 2);
  EXPECT_FALSE(loaded.orbit_at(-4.5, true).has_value());  // beyond the last line: no neighbour
  expect_same_bits(*loaded.orbit_at(-3.0, true), b);      // a table date is never interpolated
}

TEST_F(LoadedTablesTest, OnlyTheHalvesAskedForAreRead) {
  // The bad path shows that the positive half is left alone: opening it would throw, as the next
  // test expects.
  names_.positive_elements = (dir_ / "missing").string();
  const LoadedTables loaded = load_tables(names_, true, false);
  EXPECT_TRUE(loaded.orbit_at(-1.0, false).has_value());
  EXPECT_FALSE(loaded.orbit_at(1.0, false).has_value());
}

// The failure of loading the negative half with these files, as "file, line: message".
std::string failure_of(const ScratchDirectory& dir, const std::string& elements, const std::string& precession) {
  dir.write("en", elements);
  dir.write("pn", precession);
  try {
    load_half((dir / "en").string(), "nomascneg", (dir / "pn").string(), "nomprecneg");
  } catch (const TableFileFailure& failure) {
    return std::filesystem::path(failure.file).filename().string() + ", line " + std::to_string(failure.line) + ": " +
           failure.message + " (" + failure.key + ")";
  }
  return "no failure";
}

TEST_F(LoadedTablesTest, FailuresNameTheFileTheKeyAndTheLine) {
  names_.positive_elements = (dir_ / "missing").string();
  try {
    load_tables(names_, true, true);
    FAIL() << "no failure";
  } catch (const TableFileFailure& failure) {
    EXPECT_EQ(failure.file, names_.positive_elements);
    EXPECT_STREQ(failure.key, "nomascpos");
    EXPECT_EQ(failure.line, 0u);
    EXPECT_TRUE(failure.missing);
  }
  EXPECT_EQ(failure_of(dir_, "0 0.1 -0.2 9 9\n", "0 0.4091 0.3\n-1 0.4092 x\n"),
            "pn, line 2: \"x\" is not a decimal number (nomprecneg)");
}

// Each line is one record: a line that falls short is refused where the menu programs'
// list-directed reads would take the missing numbers from the next line and shift
// every later date; so is a line pair of two dates, and a value that is no finite number.
TEST_F(LoadedTablesTest, ALineThatIsNotOneWholeRecordIsRefused) {
  const std::string elements = "0 0.1 -0.2 9 9\n-1 0.11 -0.21 9 9\n-2 0.12 -0.22 9 9\n";
  const std::string precession = "0 0.4091 0.3\n-1 0.4092 -0.1\n-2 0.4093 -0.5\n";
  struct Case {
    std::string elements;
    std::string precession;
    std::string failure;
  };
  const Case cases[] = {
      {"0 0.1 -0.2 9 9\n-1 0.11 -0.21 9\n-2 0.12 -0.22 9 9\n", precession,
       "en, line 2: 4 numbers where a line holds 5 (nomascneg)"},
      {elements, "0 0.4091 0.3\n\n-1 0.4092\n-2 0.4093 -0.5\n",
       "pn, line 3: 2 numbers where a line holds 3 (nomprecneg)"},
      {"0 0.1 -0.2 9 9\n-2 0.12 -0.22 9 9\n", precession,
       "en, line 2: date -2 where " + (dir_ / "pn").string() +
           ", line 2 has -1; the two files hold the same dates line for line (nomascneg)"},
      {elements, "0 0.4091 0.3\n-1 0.4092 -0.1\n",
       "en, line 3: a line beyond the last of " + (dir_ / "pn").string() +
           " (line 2); the two files hold the same dates line for line (nomascneg)"},
      {elements, "0 0.4091 0.3\n-1 Infinity -0.1\n-2 0.4093 -0.5\n",
       "pn, line 2: \"Infinity\" is not a decimal number (nomprecneg)"},
      {"0 0.1 -0.2 9 NaN\n", precession, "en, line 1: \"NaN\" is not a decimal number (nomascneg)"},
      {"0 0.1 -0.2 9 9\n-1 0.11 O.21 9 9\n", precession, "en, line 2: \"O.21\" is not a decimal number (nomascneg)"},
      {elements, "0 0.4091 1e39\n",
       "pn, line 1: 1e+39 is beyond the 32-bit reals that table values are rounded to (nomprecneg)"},
  };
  for (const Case& c : cases) EXPECT_EQ(failure_of(dir_, c.elements, c.precession), c.failure);
  // Blank lines are passed over and numbers after the record's last are not read.
  EXPECT_EQ(failure_of(dir_, "\n" + elements + "  \n", "0 0.4091 0.3 x\n-1 0.4092 -0.1, 7\n\t\n-2 0.4093 -0.5 /\n"),
            "no failure");
}

}  // namespace
}  // namespace kerbonix
