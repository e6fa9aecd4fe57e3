// The reader of the authors' layout on small texts: the rows and constants it keeps,
// the row broken inside its phase, and the faults it names by line.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "coefficients/ber90_layout.h"

namespace kerbonix::coefficients {
namespace {

// Two eccentricity and one inclination term, two obliquity terms and two precession
// terms, the second broken across two lines, then the row counts and a note.
const std::string small_file =
    "    2    1    9    9    23.3    50.1    50.2     1.6\n"
    "  1        0.0189700100        4.2489760000       30.5540070000\n"
    "  2       -0.0163175100        7.4554870000      199.7075490000\n"
    "  1        0.0275377500        0.0000000000      107.5842640000\n"
    "   1  -1969.0040440   31.540678    247.1381      41090.\n"
    "   2   -903.4973160   32.629467    288.7870      39719.\n"
    "   1   5911.4060254   31.540678    247.1381      41090.\n"
    "2      0.9142182   75.923803     96.6\n"
    "74      17070.\n"
    "    2     2\n"
    "Notes of the authors\n";

// The numbers are compared as strings, so the trailing zeros of "-0.0163175100" must survive the
// reading.
TEST(Ber90Layout, KeepsTheTermsAndConstantsAsWritten) {
  const Ber90Series series = read_ber90(small_file, "small");
  EXPECT_EQ(series.obliquity_constant, "23.3");
  EXPECT_EQ(series.first_precession_rate, "50.1");
  EXPECT_EQ(series.precession_rate, "50.2");
  EXPECT_EQ(series.precession_constant, "1.6");
  // The sizes are asserted because the indexing below would run past the end of a shorter list.
  ASSERT_EQ(series.eccentricity.size(), 2u);
  EXPECT_EQ(series.inclination_terms, 1u);
  ASSERT_EQ(series.obliquity.size(), 2u);
  ASSERT_EQ(series.precession.size(), 2u);
  EXPECT_EQ(series.eccentricity[1].amplitude, "-0.0163175100");
  EXPECT_EQ(series.obliquity[1].phase, "288.7870");
  EXPECT_EQ(series.precession[0].amplitude, "5911.4060254");
  // The row breaks after "96.6" and the next line starts with "74", so the phase is the two pieces
  // joined, 96.674. The 17070. after it is the period.
  const TermText& joined = series.precession[1];
  EXPECT_EQ(joined.index, "2");
  EXPECT_EQ(joined.rate, "75.923803");
  EXPECT_EQ(joined.phase, "96.674");
}

// Changes only the first occurrence, in a copy, so small_file stays as it is for the next case. If
// the pattern is absent, the expectation reports it and replace then throws std::out_of_range for
// the position npos.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// The message is searched for inside the error text, so wording around it may differ.
struct Fault {
  const char* name;
  std::string text;
  const char* message;  // a part of the message
};

TEST(Ber90Layout, NamesTheLineOfEveryFault) {
  const Fault faults[] = {
      {"RowCountsDisagree", replaced(small_file, "    2     2\n", "    2     3\n"),
       "small, line 10: the row counts 2 and 3 are not the 2 obliquity and 2 precession rows read"},
      {"TermOutOfOrder", replaced(small_file, "   2   -903", "   3   -903"), "small, line 6: term 3 where term 2"},
      {"NotANumber",
       replaced(small_file, "31.540678    247.1381      41090.\n   2", "31.54x    247.1381      41090.\n   2"),
       "small, line 5: \"31.54x\" is not a number"},
      {"BrokenRowWithoutItsEnd", replaced(small_file, "74      17070.\n", "74\n"),
       "small, line 9: expected the end of the phase and the period"},
      {"NoRowCounts", small_file.substr(0, small_file.find("    2     2\n")), "small: ends before the row counts"},
      {"ShortFirstLine", replaced(small_file, "     1.6\n", "\n"), "small, line 1: expected the 8 numbers"},
      {"EccentricityRowOfFive", replaced(small_file, "30.5540070000\n", "30.5540070000 1\n"),
       "small, line 2: expected 4 numbers of an eccentricity term"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    try {
      read_ber90(fault.text, "small");
      // ADD_FAILURE lets the loop go on to the remaining faults, where FAIL would leave the test.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(fault.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace kerbonix::coefficients
