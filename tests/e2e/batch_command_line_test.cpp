// The batch program's command line, whole runs in a fresh directory: each quantity's
// columns, every form of axis, the refused options and the missing or faulty files,
// each with its one line on standard error, its status and no output file left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/batch_run.h"
#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"
#include "tests/support/unwritten_answers.h"

namespace kerbonix::e2e {
namespace {

using Arguments = std::vector<std::string>;

// Tables of dates -5 to 5 thousand years, a grid of the six dates -5 to 0.
class BatchCommandLine : public ::testing::Test {
 protected:
  // The order matters: inputs_ is taken last, once the tables and the parameter file exist,
  // because expect_refused compares the directory with it after each refused run.
  void SetUp() override {
    write_tables(dir_.path(), 5);
    // The bounds are in millions of years and the step in years: -0.005 is 5000 years before the
    // origin, so steps of 1000 give the six dates -5, -4, -3, -2, -1 and 0 in the thousands of
    // years of the output.
    write_parameter_file(dir_.path(), -0.005, 0.0, 1000.0);
    inputs_ = dir_.entries();
  }

  BatchOutcome run(const Arguments& arguments) const { return run_batch(dir_.path(), arguments); }

  // The run failed with this status and this one line, and left no file behind.
  void expect_refused(const Arguments& arguments, int status, const std::string& message) const {
    // Standard error is compared whole, with its prefix and final newline, so a second line or a
    // stray warning fails the test as well as a wrong message. The listing is compared with
    // inputs_, so a test that adds or removes a file itself must take inputs_ again before it
    // calls this.
    const BatchOutcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, status);
    EXPECT_EQ(outcome.error_output, "Kerbonix-batch: " + message + "\n");
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(dir_.entries(), inputs_);
  }

  // GoogleTest builds a new fixture for each test, so files that one test rewrites or removes here
  // never reach another.
  ScratchDirectory dir_;
  // The directory's entries before a run, the state that a refused run must leave. It has to be
  // renewed after a test creates or deletes a file, but not after it overwrites one.
  std::vector<std::string> inputs_;
};

TEST_F(BatchCommandLine, EveryQuantityNamesItsColumnsAndWalksItsGrid) {
  // rows counts the data rows without the header; first_row_start is a prefix of the first data
  // row, holding its axis values up to the computed ones.
  struct Case {
    Arguments arguments;
    const char* header;
    std::size_t rows;
    const char* first_row_start;
  };
  // The row count is the product of the axis lengths. For daily-true, -90:90:45 gives 5 latitudes
  // and 0,90 gives 2 longitudes, so the 6 dates of the parameter file make 60 rows. A run with
  // --orbit has no date axis, hence one row, no date column and no start to check.
  const Case cases[] = {
      {{"daily-true", "--latitude", "-90:90:45", "--longitude", "0,90"},
       "date_kyr,latitude_deg,true_longitude_deg,daily_true_insolation_W_m2",
       6 * 5 * 2,
       "-5,-90,0,"},
      {{"daily-mean", "--latitude", "65", "--longitude", "90:270:90"},
       "date_kyr,latitude_deg,mean_longitude_deg,daily_mean_insolation_W_m2",
       6 * 3,
       "-5,65,90,"},
      {{"monthly", "--latitude", "60,65", "--month", "1:12:1"},
       "date_kyr,latitude_deg,month,monthly_insolation_W_m2",
       6 * 2 * 12,
       "-5,60,1,"},
      {{"annual-global"}, "date_kyr,annual_global_insolation_W_m2", 6, "-5,"},
      {{"orbit"},
       "date_kyr,eccentricity,obliquity_deg,perihelion_longitude_deg,climatic_precession,general_precession_deg",
       6,
       "-5,"},
      {{"annual-global", "--orbit", "0.0167,23.44,102.7"}, "annual_global_insolation_W_m2", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const BatchOutcome outcome = run(c.arguments);
    // ASSERT ends the whole test here, so that the lines indexed below are known to exist; the
    // EXPECTs after it let the remaining cases run.
    ASSERT_EQ(outcome.status, 0) << outcome.error_output;
    const std::vector<std::string> lines = lines_of(outcome.output);
    ASSERT_EQ(lines.size(), c.rows + 1);
    EXPECT_EQ(lines[0], c.header);
    EXPECT_TRUE(lines[1].starts_with(c.first_row_start)) << lines[1];
    EXPECT_EQ(fields_of(lines[1]).size(), fields_of(lines[0]).size());
    // The date varies slowest, so the last row of a dated grid belongs to date 0, which the tables
    // hold; a NaN there would mean that a covered date was not found.
    EXPECT_EQ(lines.back().find("NaN"), std::string::npos) << lines.back();
  }
}

TEST_F(BatchCommandLine, AxesAsListsRangesAndTheirMixInTheOrderTyped) {
  // The dates come to seven: 0, then -2, -3, -4 from a range going down, then -0.003, -0.002,
  // -0.001. The latitudes come to five: -90, -75, -60 from the range, then 0 and 100. Neither axis
  // is sorted.
  const BatchOutcome outcome = run({"daily-true", "--latitude", "-90:-60:15,0,100", "--longitude", "-30", "--dates",
                                    "0,-2:-4:-1,-0.003:-0.001:0.001"});
  ASSERT_EQ(outcome.status, 0) << outcome.error_output;
  std::vector<std::string> places;
  const std::vector<std::string> lines = lines_of(outcome.output);
  // Starts at 1 to pass over the header, so places[k] is line k + 1 of the output.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto fields = fields_of(lines[i]);
    places.push_back(fields[0] + " " + fields[1] + " " + fields[2]);
  }
  // With five latitudes to a date and one longitude, date d and latitude l are at places[5 * d +
  // l]: index 15 is the first latitude of the fourth date, -4, and index 30 that of the seventh,
  // -0.001.
  ASSERT_EQ(places.size(), 7u * 5u);
  EXPECT_EQ(places[0], "0 -90 -30");
  EXPECT_EQ(places[3], "0 0 -30");
  EXPECT_EQ(places[4], "0 100 -30");  // as typed, not reduced
  EXPECT_EQ(places[5], "-2 -90 -30");
  EXPECT_EQ(places[15], "-4 -90 -30");
  EXPECT_EQ(places[20], "-0.003 -90 -30");
  EXPECT_EQ(places[30], "-0.001 -90 -30");
}

TEST_F(BatchCommandLine, RangesOfTenthsAreTheirDecimals) {
  // Tenths have no exact binary form, so adding up 0.1 would drift and print long tails of digits.
  // The dates must come out as the decimals a user would type.
  const BatchOutcome outcome = run({"annual-global", "--dates", "-12:0:0.1"});
  ASSERT_EQ(outcome.status, 0) << outcome.error_output;
  const std::vector<std::string> lines = lines_of(outcome.output);
  ASSERT_EQ(lines.size(), 122u);
  EXPECT_EQ(lines[5], "-11.6,NaN");
  EXPECT_EQ(lines[121].substr(0, 2), "0,");
  // In doubles 3 * 0.1 is 0.30000000000000004, which must neither lose the end of the range nor
  // show in the output. The value is NaN since 0.3 falls between two table dates and --interpolate
  // is not given.
  const BatchOutcome thirds = run({"annual-global", "--dates", "0:0.3:0.1"});
  EXPECT_EQ(lines_of(thirds.output).back(), "0.3,NaN");
}

TEST_F(BatchCommandLine, DatesFromAFileOnePerLine) {
  // Holds a comment line, an empty line, blanks around a date and a carriage return as from a
  // Windows editor. None of them counts as a date, so three rows follow the header.
  dir_.write("ages.txt", "# an age model\n-1\n\n  -2.5 \r\n0\n");
  const BatchOutcome outcome = run({"annual-global", "--dates", "@ages.txt"});
  ASSERT_EQ(outcome.status, 0) << outcome.error_output;
  const std::vector<std::string> lines = lines_of(outcome.output);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[1].starts_with("-1,"));
  EXPECT_EQ(lines[2], "-2.5,NaN");
  EXPECT_TRUE(lines[3].starts_with("0,"));
  // The list syntax of the command line does not hold inside a file: -2,-3 on one line is a fault.
  // It ends with status 1, as a fault in a file, where a fault in an option's own text gives 2.
  dir_.write("bad.txt", "-1\n-2,-3\n");
  const BatchOutcome bad = run({"annual-global", "--dates", "@bad.txt"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.error_output, "Kerbonix-batch: bad.txt, line 2: \"-2,-3\" is not a date in thousands of years\n");
  // A UTF-8 byte-order mark, as some editors write it, and a comment after a date.
  dir_.write("marked.txt", "\xEF\xBB\xBF-1 # 1000 years before 1950\n-2.5\t#\n");
  // The mark comes directly before -1, so unless it is skipped the first line would not read as a
  // number. The second date is followed by a tab and an empty comment.
  const BatchOutcome marked = run({"annual-global", "--dates", "@marked.txt"});
  ASSERT_EQ(marked.status, 0) << marked.error_output;
  const std::vector<std::string> marked_lines = lines_of(marked.output);
  ASSERT_EQ(marked_lines.size(), 3u);
  EXPECT_TRUE(marked_lines[1].starts_with("-1,"));
  EXPECT_EQ(marked_lines[2], "-2.5,NaN");
}

TEST_F(BatchCommandLine, OptionsThatCannotRunAreRefusedWithStatusTwo) {
  struct Case {
    Arguments arguments;
    const char* message;
  };
  // Some cases turn on a detail that is easy to miss: 6O ends in the letter O, grid.CSV shows that
  // the extension is matched without regard to case, and the last two name input files of the run,
  // which the output would otherwise overwrite.
  const Case cases[] = {
      {{}, "QUANTITY is required; see Kerbonix-batch --help"},
      {{"hourly"},
       "unknown quantity \"hourly\"; choose daily-true, daily-mean, monthly, annual-global, orbit, annual, "
       "integrated, caloric-summer, caloric-winter, threshold, day-length, true-longitude, calendar-day, "
       "daily-calendar, "
       "monthly-calendar, monthly-angular, calendar-effect, instant or solar-position"},
      {{"daily-true", "--latitude", "65"}, "daily-true needs --longitude LIST"},
      {{"monthly", "--month", "7"}, "monthly needs --latitude LIST"},
      {{"monthly", "--latitude", "65", "--month", "7", "--longitude", "90"}, "--longitude does not apply to monthly"},
      {{"daily-mean", "--latitude", "65", "--longitude", "90", "--month", "7"}, "--month does not apply to daily-mean"},
      {{"annual-global", "--latitude", "65"}, "--latitude does not apply to annual-global"},
      {{"daily-true", "--latitude", "6O", "--longitude", "90"}, "--latitude: \"6O\" is not a decimal number"},
      {{"daily-true", "--latitude", "0:90", "--longitude", "90"},
       "--latitude: \"0:90\" is not a range START:STOP:STEP"},
      {{"monthly", "--latitude", "65", "--month", "1:12:0.5"},
       "--month: \"1:12:0.5\" holds numbers that are not whole"},
      {{"annual-global", "--dates", "0:-10:1"},
       "--dates: the range \"0:-10:1\" has a step that leads away from its end"},
      {{"annual-global", "--dates", ""}, "--dates: \"\" is not a decimal number"},
      {{"annual-global", "--solution", "vsop"},
       "--solution: \"vsop\" is not a solution; choose tables, berger1978 or berger1990"},
      {{"annual-global", "--coefficients", "."}, "--coefficients needs --solution berger1978 or berger1990"},
      {{"annual-global", "--solution", "berger1978", "--interpolate"},
       "--interpolate applies to the tables only; the series give every date"},
      {{"annual-global", "--orbit", "0.02,23"}, "--orbit: \"0.02,23\" is not E,OBLIQUITY,VARPI"},
      {{"annual-global", "--orbit", "1,23,90"}, "--orbit: the eccentricity \"1\" is not in [0, 1)"},
      {{"annual-global", "--orbit", "0.02,23,90", "--dates", "0"},
       "--dates does not apply with --orbit, which gives the orbit of one date"},
      {{"orbit", "--orbit", "0.02,23,90"}, "orbit with --orbit would only repeat the orbit given"},
      {{"annual-global", "--solar-constant", "1e400x"}, "--solar-constant: \"1e400x\" is not a decimal number"},
      {{"annual-global", "--format", "json"}, "--format: json not in {csv,netcdf}; see Kerbonix-batch --help"},
      {{"annual-global", "--format", "netcdf"}, "--format netcdf needs -o FILE"},
      {{"annual-global", "--format", "csv", "-o", "guess.nc"},
       "--format csv and -o guess.nc disagree: .nc is the extension of --format netcdf"},
      {{"annual-global", "--format", "netcdf", "-o", "grid.CSV"},
       "--format netcdf and -o grid.CSV disagree: .csv is the extension of --format csv"},
      {{"annual-global", "--threads", "0"}, "--threads: Value 0 not in range 1 to 1024; see Kerbonix-batch --help"},
      {{"annual-global", "--bogus"}, "The following argument was not expected: --bogus; see Kerbonix-batch --help"},
      {{"annual-global", "-o", "."}, "-o .: is a directory; name a file"},
      {{"annual-global", "-o", "missing/out.csv"}, "-o missing/out.csv: no such directory missing"},
      {{"annual-global", "-o", "Kerbonix.par"},
       "-o Kerbonix.par: is the parameter file of this run; name another file"},
      {{"annual-global", "-o", "precession-neg.dat"},
       "-o precession-neg.dat: is a table of this run; name another file"},
  };
  for (const Case& c : cases) {
    // Traces the message and not the first argument, because the first case has no arguments and
    // front() on an empty vector is undefined.
    SCOPED_TRACE(c.message);
    expect_refused(c.arguments, 2, c.message);
  }
}

// 400 digits without an exponent are far beyond the largest double (about 1.8e308),
// like 1e400: refused wherever a number is read, never read as 0.
TEST_F(BatchCommandLine, NumbersBeyondADoubleAreRefusedHoweverWritten) {
  // Parentheses, not braces: braces would choose the list of characters and not 400 copies of one.
  const std::string huge(400, '1');
  const std::string quoted = "\"" + huge + "\"";
  // The message is a std::string here because it is joined at run time; a const char* into such a
  // temporary would dangle.
  struct Case {
    Arguments arguments;
    std::string message;
  };
  // The same number goes through the different readers: a plain list, one part of a range, a
  // single value, one part of an orbit and a negative date. For a range the message quotes both
  // the faulty part and the whole range.
  const Case cases[] = {
      {{"annual", "--latitude", huge}, "--latitude: " + quoted + " is not a decimal number"},
      {{"annual", "--latitude", "0:" + huge + ":1"},
       "--latitude: " + quoted + " in \"0:" + huge + ":1\" is not a decimal number"},
      {{"annual-global", "--solar-constant", huge}, "--solar-constant: " + quoted + " is not a decimal number"},
      {{"annual-global", "--orbit", "0.01,23," + huge}, "--orbit: " + quoted + " is not a decimal number"},
      {{"annual-global", "--dates", "0,-" + huge}, "--dates: \"-" + huge + "\" is not a decimal number"},
      {{"annual-global", "--dates", "1e400"}, "--dates: \"1e400\" is not a decimal number"},
      {{"threshold", "--latitude", "65", "--level", huge}, "--level: " + quoted + " is not a decimal number"},
  };
  for (const Case& c : cases) {
    // Cut to 20 characters so that a failure does not print 400 digits in its trace.
    SCOPED_TRACE(c.arguments.back().substr(0, 20));
    expect_refused(c.arguments, 2, c.message);
  }
  dir_.write("ages.txt", "-1\n" + huge + "\n");
  // ages.txt is now one of the inputs; without this the listing would differ and the refusal would
  // seem to have left a file.
  inputs_ = dir_.entries();
  expect_refused({"annual-global", "--dates", "@ages.txt"}, 1,
                 "ages.txt, line 2: " + quoted + " is not a date in thousands of years");
}

TEST_F(BatchCommandLine, MissingAndFaultyFilesEndWithStatusOne) {
  ScratchDirectory empty;
  // Calls run_batch directly, since run() works in the fixture's directory, which has a parameter
  // file.
  const BatchOutcome no_parameters = run_batch(empty.path(), {"annual-global"});
  EXPECT_EQ(no_parameters.status, 1);
  EXPECT_EQ(no_parameters.error_output, "Kerbonix-batch: Kerbonix.par: no such file in " + empty.path().string() +
                                            "; use --par FILE or --solution berger1978\n");
  // A file named with --par gets a different hint from the default one missing above: check the
  // option, not choose another source.
  expect_refused({"annual-global", "--par", "other.par"}, 1, "other.par: no such file; check --par");

  std::filesystem::remove(dir_ / "precession-pos.dat");
  inputs_ = dir_.entries();
  // Date 1 lies in the positive half, so the removed table is needed; the run after it asks for -1
  // and 0, which the negative half covers.
  expect_refused({"annual-global", "--dates", "1"}, 1,
                 "precession-pos.dat: no such file in " + dir_.path().string() + "; check nomprecpos in Kerbonix.par");
  EXPECT_EQ(run({"annual-global", "--dates", "-1,0"}).status, 0);  // the positive half is not needed

  dir_.write("elements-neg.dat", "0 0.01 0.02 0 0\n-1 0.01 O.02 0 0\n");
  // The second record has the letter O in O.02. With -o given, the listing also proves that a run
  // failing on its tables leaves no out.csv behind.
  expect_refused({"annual-global", "--dates", "-1", "-o", "out.csv"}, 1,
                 "elements-neg.dat, line 2: \"O.02\" is not a decimal number; check nomascneg in Kerbonix.par");

  dir_.write("Kerbonix.par", "&NAMSTD pas = 1000, color = 'red' /\n");
  inputs_ = dir_.entries();
  expect_refused({"annual-global"}, 1, "Kerbonix.par: Variable not present in current namelist in the group NAMSTD");
  // Names the negative tables but sets no dates and no positive tables. Without --dates the
  // missing time grid is reported; with --dates 1 the run gets past that and stops at the missing
  // nomascpos.
  dir_.write("Kerbonix.par", "&NAMSTD nomascneg = 'elements-neg.dat', nomprecneg = 'precession-neg.dat' /\n");
  expect_refused({"annual-global"}, 1,
                 "Kerbonix.par: its time grid has no date (datedebut, datefin, pas); give --dates");
  expect_refused({"annual-global", "--dates", "1"}, 1, "Kerbonix.par: nomascpos names no table file");

  expect_refused({"annual-global", "--solution", "berger1978", "--dates", "0", "--coefficients", "none"}, 1,
                 "none/obliquity.csv: cannot be opened: No such file or directory; check --coefficients DIR");
}

// The tables are read one line a record, and their values and the settings of the run
// must be finite numbers; the menu programs keep their own reading of both.
TEST_F(BatchCommandLine, TablesAndSettingsThatDoNotHoldTheirNumbersEndWithStatusOne) {
  const std::string check = "; check nomprecneg in Kerbonix.par";
  // The short record is at date -1 while the run asks for -3, so a fault is reported even in a
  // record that the run does not ask for.
  dir_.write("precession-neg.dat", "0 0.409 0\n-1 0.409\n-2 0.41 0\n-3 0.41 0\n");
  expect_refused({"annual-global", "--dates", "-3"}, 1,
                 "precession-neg.dat, line 2: 2 numbers where a line holds 3" + check);
  dir_.write("precession-neg.dat", "0 0.409 0\n-2 0.41 0\n");
  expect_refused({"annual-global", "--dates", "-1"}, 1,
                 "elements-neg.dat, line 2: date -1 where precession-neg.dat, line 2 has -2; the two files hold the "
                 "same dates line for line; check nomascneg in Kerbonix.par");
  // Infinity is a spelling that the C library's number parsing accepts, so it has to be turned
  // away explicitly.
  dir_.write("precession-neg.dat", "0 0.409 Infinity\n");
  expect_refused({"annual-global", "--dates", "0"}, 1,
                 "precession-neg.dat, line 1: \"Infinity\" is not a decimal number" + check);

  // Puts back sound tables, so that the setting is the one fault left in the runs below.
  write_tables(dir_.path(), 5);
  for (const char* setting : {"so = NaN", "datedebut = Infinity", "pas = -Inf"}) {
    SCOPED_TRACE(setting);
    // The setting under test follows valid values of the same names, and in a namelist the later
    // assignment wins. The file left by the last pass, with pas = -Inf, serves the run after the
    // loop, which gives its own dates.
    dir_.write("Kerbonix.par", std::string("&NAMSTD nomascneg = 'elements-neg.dat', nomprecneg = 'precession-neg.dat',"
                                           " datedebut = -0.005, datefin = 0, pas = 1000, so = 1365, ") +
                                   setting + " /\n");
    // The text up to the first blank is the name: for "so = NaN" find gives 2, hence "so".
    const std::string key(setting, std::string_view(setting).find(' '));
    const BatchOutcome outcome = run({"annual-global"});
    EXPECT_EQ(outcome.status, 1);
    // Checks the start and the end of the message separately, leaving open how the value between
    // them is spelled; expect_refused would need the exact text.
    EXPECT_TRUE(outcome.error_output.starts_with("Kerbonix-batch: Kerbonix.par: " + key + " = "))
        << outcome.error_output;
    EXPECT_TRUE(outcome.error_output.ends_with(" is not a finite number\n")) << outcome.error_output;
    EXPECT_EQ(outcome.output, "");
  }
  // A setting that the run does not use is not read.
  EXPECT_EQ(run({"annual-global", "--dates", "0", "--solar-constant", "1361"}).status, 0);
}

TEST_F(BatchCommandLine, ParameterFileElsewhereNamesTablesBesideIt) {
  // Has no tables of its own, so the run can succeed only if their names are resolved from the
  // parameter file's directory and not from the working one.
  ScratchDirectory elsewhere;
  const BatchOutcome outcome =
      run_batch(elsewhere.path(), {"annual-global", "--par", (dir_ / "Kerbonix.par").string(), "--dates", "-1"});
  ASSERT_EQ(outcome.status, 0) << outcome.error_output;
  EXPECT_EQ(outcome.output, run({"annual-global", "--dates", "-1"}).output);
}

TEST_F(BatchCommandLine, HelpAndVersion) {
  const BatchOutcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("Usage: Kerbonix-batch [OPTIONS] QUANTITY"), std::string::npos);
  // The blank after each quantity asks for an example that goes on with arguments, not a bare
  // mention of the name.
  for (const char* example : {"Kerbonix-batch daily-true ", "Kerbonix-batch daily-mean ", "Kerbonix-batch monthly ",
                              "Kerbonix-batch annual-global ", "Kerbonix-batch orbit "}) {
    EXPECT_NE(help.output.find(example), std::string::npos) << example;
  }
  const BatchOutcome version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  // KERBONIX_VERSION must be a string literal, since it is joined to its neighbours at compile
  // time.
  EXPECT_EQ(version.output, "Kerbonix-batch " KERBONIX_VERSION "\n");
  testing::expect_unwritten_answers_fail(batch_program(), "Kerbonix-batch");
}

// A value given with control bytes or bytes that are no UTF-8 is quoted with escapes,
// so that every message stays on one line.
TEST_F(BatchCommandLine, MessagesQuoteWhatWasGivenOnOneLine) {
  // The byte 0xFF occurs nowhere in valid UTF-8. The doubled backslashes stand for one in the
  // output, so the newline must appear as the two characters \n.
  expect_refused({"annual", "--latitude", "6\n5\xff"}, 2, "--latitude: \"6\\n5\\xFF\" is not a decimal number");
  expect_refused({"annual", "--latitude", "65", "--par", "new\nline.par"}, 1,
                 "new\\nline.par: no such file; check --par");
}

}  // namespace
}  // namespace kerbonix::e2e
