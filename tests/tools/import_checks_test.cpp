// Faulty columns files: each import ends with status 1 and a message naming the
// file and line at fault, and writes nothing; a gap in the dates is only a warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "tests/tools/table_test_support.h"

namespace kerbonix::tables {
namespace {

using testing::PrintTo;

// Column numbers count from 1 and the time is in thousands of years. Fault uses this as its
// default, so messages such as "column 3 (obliquity)" in the rows below depend on these positions.
constexpr const char* degree_columns = "time=1:kyr,eccentricity=2,obliquity=3:deg,perihelion=4:deg";
// Same positions as degree_columns with only the angle units changed, so a text in degrees read
// through it shows a mistaken unit: 23.44 taken as radians is far above pi / 2, about 1.57.
constexpr const char* radian_columns = "time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:rad";

// Runs an import of the text as "in.txt" into the directory's "out" folder.
kerbonix::testing::ChildOutcome import_text(const kerbonix::testing::ScratchDirectory& scratch, const std::string& text,
                                            const std::string& columns, std::vector<std::string> more_arguments = {}) {
  // Succeeds when the folder is there already, so a test may put a file into "out" beforehand or
  // import twice into the same scratch directory.
  std::filesystem::create_directories(scratch / "out");
  const auto input = scratch.write("in.txt", text);
  std::vector<std::string> arguments = {"--import", input.string(), "--columns",
                                        columns,    "--out",        (scratch / "out").string()};
  // Extra options follow the fixed ones, for example --force, or --span-from with its bound.
  arguments.insert(arguments.end(), more_arguments.begin(), more_arguments.end());
  return testing::run_generator(arguments);
}

// One faulty input and the message it must give. The last two members have defaults, so a row
// names them only when it needs another column choice or more options.
struct Fault {
  const char* name;
  std::string text;
  // Compared as the start of what follows the path, so a row may stop early: BeyondADoubleInDigits
  // gives six of its 400 ones. A fault of one line begins with ", line N", a fault of the whole
  // file with ":".
  const char* expected_message;  // after "in.txt"
  const char* columns = degree_columns;
  std::vector<std::string> more_arguments = {};
};

const Fault faults[] = {
    {"RepeatedDate", "0 0.01 23 100\n-1 0.01 23 100\n-1 0.01 23 100\n",
     ", line 3: date -1 comes a second time; the dates must be strictly monotone"},
    {"TurningDates", "-3 0.01 23 100\n-2 0.01 23 100\n\n-1 0.01 23 100\n-2 0.01 23 100\n",
     ", line 5: date -2 breaks the order of the dates, which increase from the first two on"},
    {"TurningAges", "0 0.01 23 100\n1 0.01 23 100\n0.5 0.01 23 100\n",
     ", line 3: date 0.5 breaks the order of the dates, which increase from the first two on",
     "time=1:kyr:past-positive,eccentricity=2,obliquity=3:deg,perihelion=4:deg"},
    {"EccentricityOne", "0 0.01 23 100\n-1 1 23 100\n", ", line 2: eccentricity 1 is outside [0, 1)"},
    {"EccentricityNegative", "0 -0.001 23 100\n", ", line 1: eccentricity -0.001 is outside [0, 1)"},
    {"ObliquityOverNinetyDegrees", "0 0.01 23 100\n-1 0.01 90.5 100\n",
     ", line 2: obliquity 90.5 deg is outside 0 to 90 degrees"},
    {"ObliquityNegative", "0 0.01 -1e-3 100\n", ", line 1: obliquity -1e-3 deg is outside 0 to 90 degrees"},
    {"ObliquityInDegreesReadAsRadians", "0 0.0167 23.44 1.78\n",
     ", line 1: obliquity 23.44 rad is outside 0 to 90 degrees", radian_columns},
    {"TooFewColumns", "0 0.01 23 100\n-1 0.01 23\n", ", line 2: 3 columns, but --columns reads column 4"},
    {"NotANumber", "0 0.01 23 100\n-1 0.01 2x3 100\n", ", line 2: column 3 (obliquity): \"2x3\" is not a number"},
    {"NotAFiniteNumber", "0 0.01 23 nan\n", ", line 1: column 4 (perihelion): \"nan\" is not a number"},
    {"BeyondADouble", "0 0.01 23 1e999\n", ", line 1: column 4 (perihelion): \"1e999\" is not a number"},
    {"BeyondADoubleInDigits", "0 0.01 23 " + std::string(400, '1') + "\n", ", line 1: column 4 (perihelion): \"111111"},
    {"EmptyField", "0,0.01,,100\n", ", line 1: column 3 (obliquity) is empty"},
    {"NoDataLine", "# a comment only\n\n   \n", ": holds no data line"},
    {"EmptyCellOfATabSeparatedFile", "time\te\tobl\tperi\n0\t0.01\t23\t100\n-1\t0.01\t\t100\n",
     ", line 3: column 3 (obliquity) is empty"},
    {"ShortRowOfATabSeparatedFile", "time\te\tobl\tperi\n0\t0.01\t23\n",
     ", line 2: 3 columns, but --columns reads column 4"},
    {"DescriptionWithoutEnd", "# solution\n/* DATA DESCRIPTION:\n0 0.01 23 100\n",
     ", line 2: the description that begins here with /* has no end */"},
    {"DescriptionOnly", "/* a description */\n", ": holds no data line"},
    {"NameWithItsUnitTwice", "Obl [deg]\tObl [rad]\tt\te\tp\n23\t0.4\t0\t0.01\t100\n",
     ", line 1: the header row has two columns \"Obl\"",
     "time=t:kyr,eccentricity=e,obliquity=Obl:deg,perihelion=p:deg"},
    {"HeaderOnly", "time e obliquity perihelion\n", ": holds a header row and no data line"},
    {"UnknownName", "time e obliquity perihelion\n0 0.01 23 100\n", ", line 1: the header row has no column \"ecc\"",
     "time=time:kyr,eccentricity=ecc,obliquity=obliquity:deg,perihelion=perihelion:deg"},
    {"NameTwice", "time e e perihelion\n0 0.01 23 100\n", ", line 1: the header row has two columns \"e\"",
     "time=time:kyr,eccentricity=e,obliquity=3:deg,perihelion=perihelion:deg"},
    {"NameWithoutHeader", "0 0.01 23 100\n",
     ", line 1: --columns names the column \"e\", but this first line is no header row",
     "time=1:kyr,eccentricity=e,obliquity=3:deg,perihelion=4:deg"},
    {"OnlyTheFuture", "1 0.01 23 100\n2 0.01 23 100\n", ": every date lies after 0"},
    {"NothingInTheSpan",
     "0 0.01 23 100\n-1 0.01 23 100\n",
     ": no date lies in the span",
     degree_columns,
     {"--span-from", "-10", "--span-to", "-2"}},
};

class TablesImportFault : public ::testing::TestWithParam<Fault> {};

TEST_P(TablesImportFault, IsReportedWithItsLineAndWritesNothing) {
  const Fault& fault = GetParam();
  // A new directory for each row, so the check for an empty "out" cannot see the files of another
  // case.
  const kerbonix::testing::ScratchDirectory scratch;
  const auto run = import_text(scratch, fault.text, fault.columns, fault.more_arguments);
  EXPECT_EQ(run.status, 1);
  const std::string expected = "Kerbonix-tables: " + (scratch / "in.txt").string() + fault.expected_message;
  // Comparing the start, instead of searching, also proves that nothing is printed before the
  // message. An output shorter than the expected text gives a shorter substr and a plain mismatch,
  // not an exception.
  EXPECT_EQ(run.error_output.substr(0, expected.size()), expected) << run.error_output;
  // The first line end must be the last character, which means one line in all. Empty output would
  // pass this check alone, since npos equals 0 - 1 in size_t, so it relies on the comparison
  // above.
  EXPECT_EQ(run.error_output.find('\n'), run.error_output.size() - 1) << "one line: " << run.error_output;
  // The input lies beside "out", not in it, so any entry here comes from the import.
  EXPECT_TRUE(std::filesystem::is_empty(scratch / "out"));
}

INSTANTIATE_TEST_SUITE_P(ColumnsFiles, TablesImportFault, ::testing::ValuesIn(faults), testing::NamedCase{});

// A plain TEST, since there is no text to vary. The cases above run under the prefix
// ColumnsFiles/, so sharing the suite name causes no clash.
TEST(TablesImportFault, MissingFileIsReported) {
  const kerbonix::testing::ScratchDirectory scratch;
  // Calls the generator directly because import_text would first write an input. The scratch
  // directory itself is the output folder.
  const auto run = testing::run_generator(
      {"--import", (scratch / "absent.txt").string(), "--columns", degree_columns, "--out", scratch.path().string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.error_output.find("absent.txt: cannot be read: No such file or directory"), std::string::npos)
      << run.error_output;
  // With no input written and no "out" folder made, an empty listing shows that the failed import
  // left nothing behind.
  EXPECT_EQ(scratch.entries(), std::vector<std::string>{});
}

TEST(TablesImportGap, IsWarnedOnceAtTheFirstGapAndImported) {
  const kerbonix::testing::ScratchDirectory scratch;
  const auto run = import_text(scratch,
                               "# dates\n-6 0.01 23 100\n-5 0.01 23 100\n-3 0.01 23 100\n-2 0.01 23 100\n"
                               "0 0.01 23 100\n",
                               degree_columns);
  EXPECT_EQ(run.status, 0) << run.error_output;
  // Compares the whole output, so a second warning for the later gap would fail here.
  EXPECT_EQ(run.error_output, "Kerbonix-tables: warning: " + (scratch / "in.txt").string() +
                                  ", line 4: a step of 2 thousand years where the dates before it are 1 thousand "
                                  "years apart; the run of Kerbonix.par steps by the latter and misses dates beyond "
                                  "here (first gap only)\n");
  // All five dates are 0 or earlier and belong to the past table. The count also shows that no row
  // is made up for the missing -4 and -1.
  EXPECT_EQ(testing::read_table(scratch / "out" / "precession-neg.dat").size(), 5u);
}

// Two common mistakes import without a fault but with a warning naming the option
// to use: ages read as dates after 1950, and degrees read as radians.
TEST(TablesImportWarning, NamesTheOptionForAgesAndForDegrees) {
  struct Case {
    const char* text;
    const char* columns;
    std::string warning;  // after "Kerbonix-tables: warning: in.txt"
  };
  const Case cases[] = {
      {"0 0.01 23 100\n1 0.01 23 100\n2 0.01 23 100\n", degree_columns,
       ": no date lies before 1950 (the dates run from 0 to 2 thousand years after it), so Kerbonix.par runs on the "
       "date 0 alone; for ages counted positive into the past, give time=1:UNIT:past-positive"},
      {"age e o p\n0 0.01 23 100\n-1 0.01 23 100\n",
       "time=age:kyr:past-positive,eccentricity=e,obliquity=o:deg,perihelion=p:deg",
       ": no date lies before 1950 (the dates run from 0 to 1 thousand years after it), so Kerbonix.par runs on the "
       "date 0 alone; for times counted negative into the past, leave :past-positive out of time=age"},
      {"0 0.01 0.41 1.78\n-1 0.01 0.41 102.5\n-2 0.01 0.41 200\n", radian_columns,
       ", line 2: perihelion 102.5 lies beyond 2 pi, but --columns reads it in radians; for degrees, give "
       "perihelion=4:deg (first line only)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const kerbonix::testing::ScratchDirectory scratch;
    const auto run = import_text(scratch, c.text, c.columns);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.error_output, "Kerbonix-tables: warning: " + (scratch / "in.txt").string() + c.warning + "\n");
    // The second case holds two dates and the others three, hence the two accepted beginnings.
    EXPECT_TRUE(run.output.starts_with("Kerbonix-tables: 3 dates from ") ||
                run.output.starts_with("Kerbonix-tables: 2 dates from"))
        << run.output;
  }
  // Within 2 pi, and within 3 pi for the Sun's perihelion, radians are taken without a word.
  const kerbonix::testing::ScratchDirectory scratch;
  // 9.4 lies above 2 pi but just below 3 pi, about 9.42, so it passes without a warning only
  // because of :sun. The lone date 0 draws no warning about missing past dates either.
  const auto sun =
      import_text(scratch, "0 0.01 0.41 9.4\n", "time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:rad:sun");
  EXPECT_EQ(sun.error_output, "");
  // A single date has its own wording: "1 date" and one time instead of a range.
  EXPECT_EQ(sun.output,
            "Kerbonix-tables: 1 date, 0 thousand years after 1950, imported into " + (scratch / "out").string() + "\n");
}

// Steps of 100 years are 0.1 thousand years, which no double holds exactly, so differences of
// neighbouring dates vary in their last digits. An exact comparison of steps would report gaps in
// these 301 even dates.
TEST(TablesImportGap, EvenStepsOfAnInexactSpacingAreNoGap) {
  const kerbonix::testing::ScratchDirectory scratch;
  std::string text;
  for (int k = 0; k <= 300; ++k) text += std::to_string(-k * 100) + " 0.01 23 100\n";
  const auto run = import_text(scratch, text, "time=1:yr,eccentricity=2,obliquity=3:deg,perihelion=4:deg");
  EXPECT_EQ(run.status, 0) << run.error_output;
  EXPECT_EQ(run.error_output, "");
}

// The complete set an import leaves in the output folder. Each is planted in turn below, so a new
// output file belongs in this list too.
const char* const written_files[] = {"Kerbonix.par", "elements-neg.dat", "elements-pos.dat", "precession-neg.dat",
                                     "precession-pos.dat"};

TEST(TablesImportOutput, KeepsEveryFileAlreadyThereUnlessForced) {
  // Only one file is present each time, so the refusal must hold for every name, not just for the
  // first one written.
  for (const char* present : written_files) {
    SCOPED_TRACE(present);
    const kerbonix::testing::ScratchDirectory scratch;
    // Made here, before import_text, so that the file can be planted ahead of the import.
    std::filesystem::create_directory(scratch / "out");
    kerbonix::testing::write_file(scratch / "out" / present, "mine\n");
    const auto kept = import_text(scratch, "0 0.01 23 100\n", degree_columns);
    EXPECT_EQ(kept.status, 1);
    EXPECT_NE(kept.error_output.find(std::string(present) + ": exists already; --force replaces it"), std::string::npos)
        << kept.error_output;
    EXPECT_EQ(kerbonix::testing::read_file(scratch / "out" / present), "mine\n");
    // The default-constructed iterator is the end of a listing, so this counts entries. A count of
    // 1 means that the refusal came before any of the other four files was left there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch / "out"), {}), 1);

    // Uses the same directory again, so the planted file is still in place when --force is given.
    const auto forced = import_text(scratch, "0 0.01 23 100\n", degree_columns, {"--force"});
    EXPECT_EQ(forced.status, 0) << forced.error_output;
    // All five files appear even though the input holds the date 0 alone.
    for (const char* name : written_files) EXPECT_TRUE(std::filesystem::exists(scratch / "out" / name)) << name;
    EXPECT_NE(kerbonix::testing::read_file(scratch / "out" / present), "mine\n");
  }
}

// Does not go through import_text, which would create the output folder. The import must refuse a
// path that is absent instead of making it.
TEST(TablesImportOutput, MissingDirectoryIsReported) {
  const kerbonix::testing::ScratchDirectory scratch;
  const auto input = scratch.write("in.txt", "0 0.01 23 100\n");
  const auto run = testing::run_generator(
      {"--import", input.string(), "--columns", degree_columns, "--out", (scratch / "absent").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.error_output.find("not an existing directory"), std::string::npos) << run.error_output;
}

}  // namespace
}  // namespace kerbonix::tables
