// Whole runs of both programs: the dialogues, the output files byte for byte, null
// answers, unusual answers, the time grid and the reports of a run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

#include "astro/annual_insolation.h"
#include "astro/daily_insolation.h"
#include "astro/degrees.h"
#include "astro/monthly_insolation.h"
#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"
#include "textio/number_format.h"

namespace kerbonix::e2e {
namespace {

// The value expected in the line of a run date that has no line in the tables.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The string is made w characters long beforehand because format_fixed writes straight into its
// storage. With no decimals the point stays: -1000 in width 10 gives four blanks and "-1000.".
std::string fixed(double x, int w, int d) {
  std::string field(static_cast<std::size_t>(w), ' ');
  format_fixed(x, w, d, field.data());
  return field;
}

// Takes the date in years and prints it in thousands. One blank, 10 and 20 columns and the CR LF
// make 33 bytes, which the size check of the million-year run relies on.
std::string headed_line(double t, double value) { return record(" " + fixed(t * 0.001, 10, 0) + fixed(value, 20, 2)); }
std::string bare_line(double value) { return record(fixed(value, 20, 2)); }

constexpr double so = 1365.0;

// The orbit of a table line as the program sees it: read, rounded to float, widened.
Orbit table_orbit(double date_kyr) {
  // The date is in thousand years here. The files are compared byte for byte, so the expected
  // values must start from the same rounded floats as the program's.
  TableOrbit o = varying_orbit(date_kyr);
  return {static_cast<float>(o.ecc_cos_peri), static_cast<float>(o.ecc_sin_peri), static_cast<float>(o.obliquity),
          static_cast<float>(o.precession)};
}

// One headed line per date (years), holding the value computed from the orbit of that date.
std::string headed_lines(std::initializer_list<double> dates, const std::function<double(const Orbit&)>& value) {
  std::string lines;
  // The same date is used in two units: headed_line takes years, table_orbit thousand years.
  for (double t : dates) lines += headed_line(t, value(table_orbit(t / 1000.0)));
  return lines;
}

// Binds the solar constant so that the function fits the one-argument callback of headed_lines.
double annual_mean(const Orbit& o) { return annual_mean_insolation(o, so); }

// Angles of the test orbits; latitudes are converted as the programs convert them.
const double deg = 3.141592653589793 / 180.0;

const std::string exited = record(" Insolation program exited.");
const std::string name_prompt = record(" ") + record(" Name of the output file");
const std::string latitude_prompt = record("  Latitude on the Earth (in degrees) ? ");

// The numbers come in as text with their leading blanks, so each test spells out the exact spacing
// of the echo.
std::string dates_echo(const std::string& begin, const std::string& end) {
  return record(" Begin date = " + begin + "  End date = " + end);
}

// The echoes are passed as text, since the programs' free-format numbers are part of what is
// tested.
std::string true_longitude_dialogue(const std::string& latitude_echo, const std::string& longitude_echo) {
  return latitude_prompt + record("  latitude = " + latitude_echo) + record("  True longitude (in degrees) ?") +
         record(" true longitude = " + longitude_echo);
}

// The console of a session that answers this dialogue, makes one run over the dates of
// the parameter file and exits.
std::string one_run_console(const std::string& dialogue) {
  // The dates are those of the parameter file from SetUp, -0.003 million years being -3000 years,
  // so this suits only tests that keep that file. The menu follows the dates directly: a run that
  // succeeds prints nothing else.
  return banner_text() + menu_text() + dialogue + name_prompt +
         dates_echo(" -3000.00000000000", "  0.000000000000000") + menu_text() + exited;
}

// Each test starts in its own directory with a run of four dates, -3000 to 0 years in steps of
// 1000. A test that needs other tables or dates writes them again before its run. The headed
// program is the default, and the bare one is named where it is wanted.
class RunSession : public ::testing::Test {
 protected:
  void SetUp() override {
    write_tables(dir_.path(), 10);
    write_parameter_file(dir_.path(), -0.003, 0.0, 1000.0);
  }
  SessionResult run(const std::string& input, const std::string& program = headed_program()) {
    return run_session(program, dir_.path(), input);
  }
  std::string output(const std::string& name) { return read_file(dir_ / name); }
  ScratchDirectory dir_;
};

// The typical request, and a latitude and longitude beyond their ranges used as typed.
TEST_F(RunSession, TrueLongitudeRunWritesItsDialogueHeadersAndOneLinePerDate) {
  // The last column is the header line with the place, where both numbers are printed without
  // decimals. The second case shows that 100 and 400 are neither refused nor reduced.
  struct Case {
    double latitude, longitude;
    const char *latitude_echo, *longitude_echo, *place_line;
  } cases[] = {
      {65.0, 90.0, "  65.0000000000000", "  90.0000000000000", "       65.                 90."},
      {100.0, 400.0, "  100.000000000000", "  400.000000000000", "      100.                400."},
  };
  for (const Case& c : cases) {
    // The echo text doubles as the typed answer, so its leading blanks also test that blanks
    // before a number are accepted.
    SessionResult r = run("1\n" + std::string(c.latitude_echo) + "\n" + c.longitude_echo + "\nout.txt\n6\n");
    EXPECT_EQ(r.console, one_run_console(true_longitude_dialogue(c.latitude_echo, c.longitude_echo)));
    EXPECT_EQ(r.status, 0);
    // The degree sign in the files is the single byte B0, not a UTF-8 pair. A hex escape runs on
    // over any hex digits after it, so the character that follows must not be one; here it is a
    // bracket or the end of the literal.
    std::string expected = record(" Latitude(\xB0)       True Longitude in \xB0") + record(c.place_line) +
                           record(" Year(x10^3)       Insolation(W/m^2)");
    // The longitude goes in as degrees, the latitude as radians.
    expected += headed_lines({-3000.0, -2000.0, -1000.0, 0.0}, [&](const Orbit& o) {
      return daily_insolation_true(o, c.longitude, latitude_radians(c.latitude), so);
    });
    EXPECT_EQ(output("out.txt"), expected) << c.latitude;
  }
}

TEST_F(RunSession, BareProgramWritesTheValuesAlone) {
  // Choice 4 asks for neither latitude nor longitude, hence the empty dialogue before the name
  // prompt. The console is the same as the headed program's; the two differ in the file, which
  // here has no header and no date column.
  SessionResult r = run("4\nout.txt\n6\n", bare_program());
  EXPECT_EQ(r.console, one_run_console(""));
  std::string expected;
  // These dates are in thousand years, since they go to table_orbit directly and no date is
  // printed.
  for (double t : {-3.0, -2.0, -1.0, 0.0}) {
    expected += bare_line(annual_mean(table_orbit(t)));
  }
  EXPECT_EQ(output("out.txt"), expected);
}

TEST_F(RunSession, MeanLongitudeDialogueShowsTheDateTable) {
  // The prompt names the range 0-360, but 400 is taken as typed: it appears in the echo and in the
  // header, and the computation gets it unreduced.
  SessionResult r = run("2\n-30\n400\nmean.txt\n6\n");
  const std::string dialogue =
      latitude_prompt + record("  latitude =  -30.0000000000000") +
      record(" approximate conventional dates for a given mean longitude") + record(" ") +
      record("   0: 21 march    ") + record("  30: 21 april    ") + record("  60: 21 may      ") +
      record("  90: 21 june     ") + record(" 120: 21 july     ") + record(" 150: 21 august   ") +
      record(" 180: 21 september") + record(" 210: 21 october  ") + record(" 240: 21 november ") +
      record(" 270: 21 december  ") + record(" 300: 21 january   ") + record(" 330: 21 february  ") + record(" ") +
      record("  Mean longitude (in degrees)  (0-360)?") + record(" Mean longitude =   400.000000000000");
  EXPECT_EQ(r.console, one_run_console(dialogue));
  std::string expected = record(" Latitude(\xB0)       Mean Longitude(\xB0)") +
                         record("      -30.                400.") + record(" Year(x10^3)       Insolation(W/m^2)");
  expected += headed_lines({-3000.0, -2000.0, -1000.0, 0.0},
                           [](const Orbit& o) { return daily_insolation_mean(o, 400.0, latitude_radians(-30.0), so); });
  EXPECT_EQ(output("mean.txt"), expected);
}

TEST_F(RunSession, MonthlyDialogueShowsTheMonthTableAndUsesMonthThirteenAsTyped) {
  // Month 13 lies outside the prompt's 1-12 and is still computed as typed. The latitude 65.5 is
  // echoed in full, while the header, which has no decimals, shows 66.
  SessionResult r = run("3\n65.5\n13\nmonth.txt\n6\n");
  const std::string dialogue = latitude_prompt + record("  latitude =   65.5000000000000") + record(" ") +
                               record(" approximate conventional dates of the months") + record(" ") +
                               record("  1: 21 december  - 20 january") + record("  2: 21 january   - 20 february") +
                               record("  3: 21 february  - 20 march") + record("  4: 21 march     - 20 april") +
                               record("  5: 21 april     - 20 may") + record("  6: 21 may       - 20 june") +
                               record("  7: 21 june      - 20 july") + record("  8: 21 july      - 20 august") +
                               record("  9: 21 august    - 20 september") + record(" 10: 21 september - 20 october") +
                               record(" 11: 21 october   - 20 november") + record(" 12: 21 november  - 20 december") +
                               record(" ") + record(" Your choice ? (1-12)") + record(" month =   13");
  EXPECT_EQ(r.console, one_run_console(dialogue));
  std::string expected = record(" Latitude(\xB0)       Month") + record("       66.                 13.") +
                         record(" Year(x10^3)       Insolation(W/m^2)");
  expected += headed_lines({-3000.0, -2000.0, -1000.0, 0.0}, [](const Orbit& o) {
    return monthly_mean_insolation(o, 13, latitude_radians(65.5), so).value;
  });
  EXPECT_EQ(output("month.txt"), expected);
}

TEST_F(RunSession, AnnualRunHasOneHeaderLine) {
  // The annual mean depends on no place or season, so the file has the column titles but not the
  // two lines that name them in the other runs.
  run("4\nannual.txt\n6\n");
  const std::string expected =
      record(" Year(x10^3)       Insolation(W/m^2)") + headed_lines({-3000.0, -2000.0, -1000.0, 0.0}, annual_mean);
  EXPECT_EQ(output("annual.txt"), expected);
}

TEST_F(RunSession, NullAnswersKeepThePreviousAnswers) {
  // Four runs: a.txt takes typed answers and b.txt repeats them through two commas, then c.txt
  // takes a new latitude and month and d.txt repeats those through a slash and a comma. Each pair
  // of files must be equal.
  SessionResult r = run("1\n-0.3\n100\na.txt\n1\n,\n,\nb.txt\n3\n10\n7\nc.txt\n3\n/\n,\nd.txt\n6\n");
  const std::string second = true_longitude_dialogue(" -0.300000000000000", "  100.000000000000");
  EXPECT_NE(r.console.find(second + name_prompt), std::string::npos);
  // The search starts one character after the first match, so it succeeds only if the whole
  // dialogue appears a second time.
  EXPECT_NE(r.console.find(second + name_prompt, r.console.find(second) + 1), std::string::npos);
  EXPECT_NE(r.console.rfind(record("  latitude =   10.0000000000000") + record(" ")), std::string::npos);
  // The first and last places of the echo differ only when it is printed twice, once typed and
  // once kept.
  EXPECT_NE(r.console.rfind(record(" month =   7")), r.console.find(record(" month =   7")));
  EXPECT_EQ(output("a.txt"), output("b.txt"));
  EXPECT_EQ(output("c.txt"), output("d.txt"));
  // The latitude -0.3 rounds to zero without decimals, and the header shows it without a minus
  // sign.
  const std::string head =
      record(" Latitude(\xB0)       True Longitude in \xB0") + record("        0.                100.");
  EXPECT_EQ(output("a.txt").substr(0, head.size()), head);
}

TEST_F(RunSession, DatesBelowHalfAThousandYearsPrintWithoutSignAndMissingDatesGiveNaN) {
  // The run has two dates, -300 and 0 years. The first falls between table lines, so its value is
  // NaN, and the run goes on to the second.
  write_parameter_file(dir_.path(), -0.0003, 0.0, 300.0);
  run("4\nout.txt\n6\n");
  EXPECT_EQ(output("out.txt"), record(" Year(x10^3)       Insolation(W/m^2)") + headed_line(-300.0, nan) +
                                   headed_lines({0.0}, annual_mean));
  // Checks the helper against literal text: headed_line uses the programs' own formatter, so
  // comparing the file with it alone would not show what -0.3 thousand years looks like.
  EXPECT_EQ(headed_line(-300.0, nan), record("         0.                 NaN"));
}

// datedebut = -1.003 million years is -1002999.9999999999 years, and every step adds its
// own rounding: a table date within 1.0e-6 thousand years of a run's date is its line.
TEST_F(RunSession, RunDatesCarryingRoundingFindTheirTableLines) {
  // The tables must reach past -1003 thousand years, which the ten of SetUp do not.
  write_tables(dir_.path(), 1010);
  // The end date, -997500 years, lies between two steps. The run therefore stops at -998000, the
  // sixth date, and no comparison hangs on rounding at the end.
  write_parameter_file(dir_.path(), -1.003, -0.9975, 1000.0);
  const std::initializer_list<double> dates = {-1003000.0, -1002000.0, -1001000.0, -1000000.0, -999000.0, -998000.0};
  run("4\nheaded.txt\n6\n");
  EXPECT_EQ(output("headed.txt"), record(" Year(x10^3)       Insolation(W/m^2)") + headed_lines(dates, annual_mean));
  run("4\nbare.txt\n6\n", bare_program());
  std::string bare;
  for (double t : dates) bare += bare_line(annual_mean(table_orbit(t / 1000.0)));
  EXPECT_EQ(output("bare.txt"), bare);
}

TEST_F(RunSession, RunWithoutDatesWritesHeadersOnlyAndTheBareFileKeepsItsContent) {
  // A step of 0 gives a run without dates that still ends normally.
  write_parameter_file(dir_.path(), -0.003, 0.0, 0.0);
  write_file(dir_ / "old.txt", "old content\n");
  SessionResult r = run("4\nold.txt\n6\n", bare_program());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(output("old.txt"), "old content\n");
  // With no lines to write, the bare program still creates a file that did not exist, but it
  // leaves an existing one as it was.
  run("4\nnew.txt\n6\n", bare_program());
  EXPECT_TRUE(std::filesystem::exists(dir_ / "new.txt"));
  EXPECT_EQ(output("new.txt"), "");
  // The headed program has a header to write, so the same request replaces the old content.
  run("4\nold.txt\n6\n");
  EXPECT_EQ(output("old.txt"), record(" Year(x10^3)       Insolation(W/m^2)"));
}

TEST_F(RunSession, TwoRunsNamingTheSameFileLeaveTheSecondRunsLines) {
  // The old content is longer than the output of either run, and the first run's output is longer
  // than the second's. Anything left over from either would show after the last line.
  write_file(dir_ / "same.txt", std::string(5000, 'x'));
  run("1\n65\n90\nsame.txt\n4\nsame.txt\n6\n");
  const std::string expected =
      record(" Year(x10^3)       Insolation(W/m^2)") + headed_lines({-3000.0, -2000.0, -1000.0, 0.0}, annual_mean);
  EXPECT_EQ(output("same.txt"), expected);
}

TEST_F(RunSession, OutputFileNames) {
  const std::string long_name(60, 'n');
  // Blanks around a name are dropped, and a name of 60 characters is cut to its first 50.
  run("4\n   spaced.txt   \n4\n" + long_name + "\n6\n");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "spaced.txt"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / std::string(50, 'n')));
  EXPECT_FALSE(std::filesystem::exists(dir_ / long_name));
}

TEST_F(RunSession, BlankOutputNameEndsWithTheLibraryReport) {
  // An empty line and a line of blanks are treated alike. The dates are echoed before the file is
  // opened, so they stand ahead of the report, and the 6 is not reached.
  for (const std::string answer : {"\n", "     \n"}) {
    SessionResult r = run("4\n" + answer + "6\n");
    EXPECT_TRUE(r.console.ends_with(name_prompt + dates_echo(" -3000.00000000000", "  0.000000000000000") +
                                    record("? Kerbonix Runtime Error:") + record("? Bad file specification") +
                                    record("? OPEN(UNIT=22,...")));
    EXPECT_EQ(r.status, 255);
  }
}

TEST_F(RunSession, RunCrossingZeroOpensThePositiveFilesOnlyWhenItNeedsThem) {
  std::filesystem::remove(dir_ / "elements-pos.dat");
  // Date 0 is still served by the negative tables, so a run that ends there succeeds without the
  // positive element file.
  write_parameter_file(dir_.path(), -0.002, 0.0, 1000.0);
  EXPECT_EQ(run("4\nneg.txt\n6\n").status, 0);

  // The next run goes past 0 and needs the positive elements, unit 13. It ends there, after three
  // lines are already in the file.
  write_parameter_file(dir_.path(), -0.002, 0.002, 1000.0);
  SessionResult r = run("4\ncross.txt\n6\n");
  EXPECT_TRUE(r.console.ends_with(record("? System Error:") + record("? The system cannot find the file specified.") +
                                  record("? OPEN(UNIT=13,...")));
  EXPECT_EQ(r.status, 255);
  // Every line written before the report stays in the file.
  const std::string expected =
      record(" Year(x10^3)       Insolation(W/m^2)") + headed_lines({-2000.0, -1000.0, 0.0}, annual_mean);
  EXPECT_EQ(output("cross.txt"), expected);
}

TEST_F(RunSession, MissingTableFilesAreReportedWithTheirUnits) {
  // The unit number tells which table is meant: 12 is the negative precession file and 14 the
  // positive one. The second case starts at 0.002 with the end date 0, and the start is enough to
  // make the program open the positive file.
  struct Case {
    const char* missing;
    double datedebut;
    const char* unit;
  } cases[] = {{"precession-neg.dat", -0.002, "OPEN(UNIT=12,..."}, {"precession-pos.dat", 0.002, "OPEN(UNIT=14,..."}};
  for (const Case& c : cases) {
    // A new directory for each case, so that the file removed for one is present for the other.
    ScratchDirectory dir;
    write_tables(dir.path(), 3);
    write_parameter_file(dir.path(), c.datedebut, 0.0, 1000.0);
    std::filesystem::remove(dir / c.missing);
    SessionResult r = run_session(headed_program(), dir.path(), "4\nout.txt\n6\n");
    EXPECT_TRUE(r.console.ends_with(record("? The system cannot find the file specified.") +
                                    record(std::string("? ") + c.unit)))
        << c.missing;
    EXPECT_EQ(r.status, 255);
  }
}

TEST_F(RunSession, PolarNightMonthPausesAtEveryDateAndGivesZero) {
  // e = 0.016704, obliquity 23.44 degrees, Sun's perihelion longitude 282.94 degrees.
  write_tables(dir_.path(), 3, [](double) {
    // The table describes the Earth's orbit, so the Sun's perihelion longitude is turned by half a
    // circle: 282.94 - 180 = 102.94 degrees. The same orbit is given for each date.
    const double varpi = (282.94 - 180.0) * deg;
    return TableOrbit{0.016704 * std::cos(varpi), 0.016704 * std::sin(varpi), 23.44 * deg, 0.0};
  });
  // Four dates mean four pauses, answered by a blank line, q and two blank lines; the 6 then
  // reaches the menu. A missing answer would let a pause swallow it.
  SessionResult r = run("3\n80\n12\npolar.txt\n\nq\n\n\n6\n");
  // The messages run together because the program writes no line ending at a pause.
  const std::string pauses = "Too many steps.Too many steps.Too many steps.Too many steps.";
  EXPECT_NE(r.console.find(dates_echo(" -3000.00000000000", "  0.000000000000000") + pauses + menu_text() + exited),
            std::string::npos);
  EXPECT_EQ(output("polar.txt"), record(" Latitude(\xB0)       Month") + record("       80.                 12.") +
                                     record(" Year(x10^3)       Insolation(W/m^2)") + headed_line(-3000.0, 0.0) +
                                     headed_line(-2000.0, 0.0) + headed_line(-1000.0, 0.0) + headed_line(0.0, 0.0));
}

TEST_F(RunSession, ClosedFormsOverAMillionYears) {
  // A circular orbit without tilt keeps the Sun over the equator at a constant distance. The daily
  // value at latitude 0 is then 1365 / pi = 434.49 whatever the longitude or month, and the annual
  // mean is 1365 / 4 = 341.25.
  write_tables(dir_.path(), 1000, [](double) { return TableOrbit{0.0, 0.0, 0.0, 0.0}; });
  write_parameter_file(dir_.path(), -1.0, 0.0, 1000.0);
  run("1\n0\n90\nd1.txt\n2\n0\n123\nd2.txt\n3\n0\n5\nm.txt\n4\na.txt\n6\n", bare_program());
  for (const char* name : {"d1.txt", "d2.txt", "m.txt"}) {
    std::string expected;
    // From -1000 to 0 thousand years, both ends included, there are 1001 dates.
    for (int i = 0; i < 1001; ++i) expected += bare_line(1365.0 / 3.141592653589793);
    EXPECT_EQ(output(name), expected) << name;
  }
  std::string annual;
  for (int i = 0; i < 1001; ++i) annual += bare_line(1365.0 / 4.0);
  EXPECT_EQ(output("a.txt"), annual);

  // With e != 0 the annual mean is so / (4 sqrt(1 - e^2)) at every date.
  const float c = 0.03f, s = 0.04f;
  // The tilt and precession are not zero here, but the annual mean does not depend on them.
  write_tables(dir_.path(), 1000, [&](double) { return TableOrbit{c, s, 0.41, 1.0}; });
  run("4\ne.txt\n6\n", bare_program());
  // Built from the floats the program sees and widened before multiplying. The sum is about 0.0009
  // + 0.0016 = 0.0025, an eccentricity of 0.05, which gives 341.68 instead of 341.25.
  const double e2 = static_cast<double>(s) * s + static_cast<double>(c) * c;
  std::string eccentric;
  for (int i = 0; i < 1001; ++i) eccentric += bare_line(1365.0 / (std::sqrt(1.0 - e2) * 4.0));
  EXPECT_EQ(output("e.txt"), eccentric);
}

TEST_F(RunSession, TypicalRequestOverAMillionYears) {
  write_tables(dir_.path(), 1000);
  write_parameter_file(dir_.path(), -1.0, 0.0, 1000.0);
  SessionResult r = run("1\n65\n90\ntypical.txt\n6\n");
  EXPECT_NE(r.console.find(dates_echo(" -1000000.00000000", "  0.000000000000000")), std::string::npos);
  std::string file = output("typical.txt");
  Orbit first = table_orbit(-1000.0), last = table_orbit(0.0);
  const std::string first_line =
      headed_line(-1000000.0, daily_insolation_true(first, 90.0, latitude_radians(65.0), so));
  const std::string last_line = headed_line(0.0, daily_insolation_true(last, 90.0, latitude_radians(65.0), so));
  const std::string head = record(" Latitude(\xB0)       True Longitude in \xB0") +
                           record("       65.                 90.") + record(" Year(x10^3)       Insolation(W/m^2)");
  // Only the header, the first line and the last line are compared in full; the size check below
  // covers the number of lines between them.
  EXPECT_EQ(file.substr(0, head.size() + first_line.size()), head + first_line);
  // Literal text again, so that the date column does not rest on the shared formatter alone:
  // -1000000 years appears as -1000 thousand.
  EXPECT_EQ(first_line.substr(0, 12), "     -1000. ");
  EXPECT_TRUE(file.ends_with(last_line));
  // 1001 lines of 33 bytes each, CR LF included. A skipped or repeated date changes the size.
  EXPECT_EQ(file.size(), head.size() + 1001u * 33u);
}

}  // namespace
}  // namespace kerbonix::e2e
