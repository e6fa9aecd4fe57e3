// What the batch program writes: NaN for dates the tables do not hold or values
// between their lines, NetCDF that reads back as the CSV values, the same bytes on
// any number of threads, the series and the orbit given, and an interrupted run that
// leaves no output file.
#include <gtest/gtest.h>
#include <netcdf.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/batch_run.h"
#include "tests/e2e/netcdf_variable.h"
#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"

namespace kerbonix::e2e {
namespace {

using Arguments = std::vector<std::string>;

// Google Test builds a new fixture for each test, so the scratch directory starts with just the
// tables and the parameter file, and no output file passes from one test to another. Tests start
// the program in that directory and read its files back by the same names. Those that expect text
// on the error stream mostly call run_batch themselves and check the status there.
class BatchOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests rely on how far these tables reach: -5 and 5 are used as held dates, while -6 and
    // 6 lie outside and -5.5 stays NaN even with --interpolate. A change of the span here needs
    // new dates in the tests.
    write_tables(dir_.path(), 5);
    write_parameter_file(dir_.path(), -0.005, 0.0, 1000.0);
    // The listing is taken after the input files are written, so a later comparison with it shows
    // just what a run added or removed.
    inputs_ = dir_.entries();
  }

  // The status is checked with EXPECT because the fatal ASSERT macros cannot be used in a function
  // that returns a value. After a failed run the caller therefore goes on with whatever output
  // there was, and the program's own error text stands in the failure message.
  BatchOutcome run(const Arguments& arguments) const {
    BatchOutcome outcome = run_batch(dir_.path(), arguments);
    EXPECT_EQ(outcome.status, 0) << outcome.error_output;
    return outcome;
  }

  // Fields count from 0, which is the date in a run over dates alone. For the orbit quantity 1 is
  // the eccentricity, 2 the obliquity, 3 the perihelion longitude and 5 the general precession. A
  // field written NaN comes back as a NaN double, since std::stod accepts that word.
  std::vector<double> column(const Arguments& arguments, std::size_t field) const {
    std::vector<double> values;
    const std::vector<std::string> lines = lines_of(run(arguments).output);
    for (std::size_t i = 1; i < lines.size(); ++i) values.push_back(std::stod(fields_of(lines[i])[field]));
    return values;
  }

  ScratchDirectory dir_;
  std::vector<std::string> inputs_;
};

TEST_F(BatchOutput, DatesTheTablesDoNotHoldAreNaNUnlessInterpolated) {
  // The whole text is compared, which pins the spelling NaN, the dates as they were typed and the
  // order in which they were asked: -6 stays after -1.5.
  EXPECT_EQ(run({"annual-global", "--dates", "-1.5,-6,6,0.5"}).output,
            "date_kyr,annual_global_insolation_W_m2\n-1.5,NaN\n-6,NaN\n6,NaN\n0.5,NaN\n");
  // Obliquity and general precession are linear in the table values.
  const std::vector<double> held = column({"orbit", "--dates", "-1,-2,0,1"}, 2);
  // The date -1.25 lies a quarter of the way from -1 (held[0]) to -2 (held[1]), and 0.5 lies
  // halfway between 0 (held[2]) and 1 (held[3]). The unequal weights of the first date would show
  // an interpolation that swaps its two neighbours.
  const std::vector<double> between = column({"orbit", "--dates", "-1.25,0.5", "--interpolate"}, 2);
  EXPECT_NEAR(between[0], held[0] + (held[1] - held[0]) * 0.25, 1e-12);
  EXPECT_NEAR(between[1], (held[2] + held[3]) / 2, 1e-12);
  const std::vector<double> precession = column({"orbit", "--dates", "-1,-2"}, 5);
  EXPECT_NEAR(column({"orbit", "--dates", "-1.5", "--interpolate"}, 5)[0], (precession[0] + precession[1]) / 2, 1e-9);
  // The text must be found right after the header, at offset 39. If it is absent, find returns
  // npos, which cannot equal that length. So -5.5, before the first table line, is not
  // extrapolated.
  EXPECT_EQ(run({"annual-global", "--dates", "-5.5,-1", "--interpolate"}).output.find("-5.5,NaN\n-1,"),
            std::string("date_kyr,annual_global_insolation_W_m2\n").size());
}

// Compares exactly, with no tolerance. NaN never equals itself, so a pair with a NaN is checked
// apart and passes when both are NaN, whatever their bits; 0.0 and -0.0 also count as equal. The
// size check leaves just this helper when it fails, so the calling test goes on.
void expect_same_bits(const std::vector<double>& a, const std::vector<double>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::isnan(a[i]) || std::isnan(b[i])) {
      EXPECT_TRUE(std::isnan(a[i]) && std::isnan(b[i])) << i;
    } else {
      EXPECT_EQ(a[i], b[i]) << i;
    }
  }
}

TEST_F(BatchOutput, NetcdfHoldsTheCsvValuesWithTheirCoordinates) {
  // The grid has 3 dates, 5 latitudes and 12 months, 180 values in all. The middle date lies
  // between two table lines and --interpolate is not given, so the NaN values are compared in both
  // formats too.
  const Arguments grid = {"monthly", "--latitude", "-60:60:30", "--month", "1:12:1", "--dates", "-2,-0.5,0"};
  const std::vector<double> csv = last_column(run(grid).output);
  Arguments netcdf = grid;
  netcdf.insert(netcdf.end(), {"--format", "netcdf", "-o", "out.nc"});
  run(netcdf);

  const NetcdfVariable insolation = read_variable(dir_ / "out.nc", "insolation");
  // The order of the dimensions matters to the comparison that follows: month varies fastest and
  // time slowest, as in the CSV lines, so the flat array and the CSV column can be matched index
  // by index.
  EXPECT_EQ(insolation.dimensions, (std::vector<std::string>{"time", "latitude", "month"}));
  EXPECT_EQ(insolation.units, "W m-2");
  // Equality without a tolerance also requires the CSV text to carry enough digits to give back
  // the same double.
  expect_same_bits(insolation.values, csv);
  // Each date takes 5 * 12 = 60 values, so index 60 is the first value of the second date, -0.5.
  EXPECT_TRUE(std::isnan(insolation.values[5 * 12]));  // the date the tables do not hold
  EXPECT_EQ(read_variable(dir_ / "out.nc", "time").values, (std::vector<double>{-2, -0.5, 0}));
  EXPECT_EQ(read_variable(dir_ / "out.nc", "time").units, "kyr");
  EXPECT_EQ(read_variable(dir_ / "out.nc", "latitude").values, (std::vector<double>{-60, -30, 0, 30, 60}));
  EXPECT_EQ(read_variable(dir_ / "out.nc", "month").values.back(), 12.0);

  const std::string header_dump = dir_.path().string() + "/header.txt";
  // The command goes through the shell for the sake of the redirection, and -h makes ncdump print
  // the header without the data.
  const std::string command = std::string(KERBONIX_NCDUMP) + " -h " + (dir_ / "out.nc").string() + " > " + header_dump;
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string header = read_file(header_dump);
  // Each line is searched for together with its line end, so a longer value with the same
  // beginning does not match. The tabs matter as well: ncdump writes a global attribute as two
  // tabs and a colon with no variable name before it. The final point in 1365. is how it shows a
  // floating-point number that is whole.
  for (const char* line : {"\tdouble insolation(time, latitude, month) ;", "\t\tinsolation:_FillValue = NaN ;",
                           "\t\tinsolation:units = \"W m-2\" ;", "\t\ttime:units = \"kyr\" ;",
                           "\t\tlatitude:units = \"degrees_north\" ;", "\t\t:Conventions = \"CF-1.8\" ;",
                           "\t\t:program = \"Kerbonix-batch\" ;", "\t\t:program_version = \"" KERBONIX_VERSION "\" ;",
                           "\t\t:solution = \"tables of Kerbonix.par\" ;", "\t\t:solar_constant_W_m2 = 1365. ;"}) {
    EXPECT_NE(header.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << header;
  }
  EXPECT_EQ(header.find("\t\t:calendar"), std::string::npos);  // no calendar attribute
}

// Without --format, an output file ending in .nc (of any case) is NetCDF; any other is CSV.
TEST_F(BatchOutput, TheFormatFollowsTheExtensionOfTheOutputFile) {
  // Standard output, which has no file name to go by, gives the CSV text that the CSV files below
  // must match byte for byte.
  const std::string csv = run({"annual-global", "--dates", "0"}).output;
  // The file name must stay the last argument of each case, because the loop takes it from
  // output.back(). The last two cases show that a stated --format decides whatever the extension
  // is: f.txt is NetCDF.
  const struct {
    Arguments output;
    bool netcdf;
  } cases[] = {
      {{"-o", "a.nc"}, true},
      {{"-o", "b.NC"}, true},
      {{"-o", "c.csv"}, false},
      {{"-o", "d.txt"}, false},
      {{"-o", "e"}, false},
      {{"--format", "netcdf", "-o", "f.txt"}, true},
      {{"--format", "csv", "-o", "g.Csv"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output.back());
    Arguments arguments = {"annual-global", "--dates", "0"};
    arguments.insert(arguments.end(), c.output.begin(), c.output.end());
    run(arguments);
    if (c.netcdf) {
      EXPECT_EQ(read_variable(dir_ / c.output.back(), "time").values, (std::vector<double>{0}));
    } else {
      EXPECT_EQ(read_file(dir_ / c.output.back()), csv);
    }
  }
}

TEST_F(BatchOutput, TheBytesAreTheSameOnOneThreadAndOnEight) {
  // Each grid is run four times, in two formats on one thread and on eight. The first alone has
  // 181 latitudes, 72 longitudes and 11 dates, which makes 143352 points to share out.
  const Arguments grids[] = {
      {"daily-true", "--latitude", "-90:90:1", "--longitude", "0:355:5", "--dates", "-5:5:1"},
      {"monthly", "--latitude", "-60:60:10", "--month", "1:12:1", "--dates", "-5:1:1", "--solar-constant", "1361"},
      {"orbit", "--dates", "-5:5:0.5", "--interpolate"},
      {"daily-calendar", "--latitude", "-90:90:15", "--day", "1:366:5", "--dates", "-5:0:1", "--calendar", "tropical"},
      {"monthly-calendar", "--latitude", "-80:80:20", "--month", "1:12:1", "--dates", "-5:0:1", "--calendar", "360_day",
       "--equinox", "75"},
      {"monthly-angular", "--latitude", "-80:80:20", "--month", "1:12:1", "--dates", "-5:0:1"},
      {"true-longitude", "--day", "1:365:1", "--dates", "-5:5:1"},
      {"calendar-day", "--longitude", "0:359:1", "--dates", "-5:5:1"},
      {"instant", "--latitude", "-90:90:5", "--longitude", "0:350:10", "--hour", "0:24:0.5", "--dates", "-1:0:1"},
      {"instant", "--time", "2025-06-21T00:00:00Z,2025-06-21T06:00:00Z,2025-12-21T13:30:00Z", "--latitude", "-90:90:2",
       "--east-longitude", "0:358:2", "--dates", "0"},
      {"instant", "--latitude", "-90:90:10", "--day", "1:360:7", "--hour", "0:24:3", "--dates", "-1:0:1", "--calendar",
       "360_day"},
      {"calendar-effect", "--latitude", "-80:80:20", "--month", "1:12:1", "--dates", "-5:0:1"},
      {"solar-position", "--time", "R400/2025-01-01T00:00Z/PT6H", "--dates", "-1"},
  };
  for (const Arguments& grid : grids) {
    SCOPED_TRACE(grid.front());
    for (const char* format : {"csv", "netcdf"}) {
      std::string bytes[2];
      for (int i = 0; i < 2; ++i) {
        Arguments arguments = grid;
        // Both runs write the same file name, and each result is read before the next run replaces
        // it. Anything in the file that depends on the run, such as the number of threads, would
        // make the bytes differ.
        arguments.insert(arguments.end(), {"--format", format, "-o", "out", "--threads", i == 0 ? "1" : "8"});
        run(arguments);
        bytes[i] = read_file(dir_ / "out");
      }
      // Two empty files would be equal, so the first must hold something for the comparison to
      // mean anything.
      EXPECT_FALSE(bytes[0].empty());
      // The strings are compared inside EXPECT_TRUE so that a failure names the format instead of
      // printing two whole files, one of them possibly binary.
      EXPECT_TRUE(bytes[0] == bytes[1]) << format;
    }
  }
  // At this point the file out still holds the NetCDF bytes of the last grid. With no --format and
  // no .nc extension this run writes CSV over it, so any remains of the old content would show.
  Arguments to_file = grids[0];
  to_file.insert(to_file.end(), {"-o", "out"});
  run(to_file);
  EXPECT_EQ(read_file(dir_ / "out"), run(grids[0]).output);  // a file replaced whole, as standard output shows it
}

// A month that does not converge is named by its point, with its value: here the tenth
// month at the north pole with the perihelion at the equinox, all but the rounding of
// polar night (its exact value lies far below 1e-12 W/m2).
TEST_F(BatchOutput, MonthlyIntegrationsThatDoNotConvergeAreNamed) {
  // A value that did not converge is reported on the error stream, but the run still succeeds and
  // still writes the value.
  const BatchOutcome outcome =
      run_batch(dir_.path(), {"monthly", "--orbit", "0.01,23,0", "--latitude", "-90,90", "--month", "1:12:1"});
  EXPECT_EQ(outcome.status, 0);
  const std::string start = "Kerbonix-batch: 1 monthly value did not converge, at latitude_deg=90 month=10; its value ";
  ASSERT_TRUE(outcome.error_output.starts_with(start)) << outcome.error_output;
  ASSERT_TRUE(outcome.error_output.ends_with(" W m-2\n")) << outcome.error_output;
  // The text after the prefix begins with the number, and std::stod stops at the space before the
  // unit.
  const double value = std::stod(outcome.error_output.substr(start.size()));
  EXPECT_GT(value, 0.0);
  EXPECT_LT(value, 1e-12);
  // Twelve lines belong to latitude -90, so latitude 90 begins at index 12 and its tenth month is
  // 12 + 9 = 21. Exact equality requires the message to give the value to the same precision as
  // the CSV.
  EXPECT_EQ(last_column(outcome.output)[21], value);
}

// A month with no sunlight is 0 and no failure to converge, whether a bound proves it
// dark (polar night at 85 degrees in December), it receives nothing (so = 0), or the Sun
// stays on the horizon (a pole with obliquity 0).
TEST_F(BatchOutput, MonthsWithoutSunlightAreNoFailures) {
  const Arguments runs[] = {
      {"monthly", "--latitude", "85", "--month", "12", "--dates", "0,-1"},
      {"monthly", "--latitude", "65", "--month", "6,7", "--dates", "0,-1", "--solar-constant", "0"},
      {"monthly", "--orbit", "0.01,0,90", "--latitude", "-90,90", "--month", "1:12:1"},
  };
  for (const Arguments& arguments : runs) {
    SCOPED_TRACE(arguments.back());
    const BatchOutcome outcome = run_batch(dir_.path(), arguments);
    EXPECT_EQ(outcome.status, 0);
    // An empty error stream is the real check here: a zero total gives a relative error test
    // nothing to measure against, yet no month may be named as a failure.
    EXPECT_EQ(outcome.error_output, "");
    for (double value : last_column(outcome.output)) EXPECT_EQ(value, 0.0);
  }
}

// Values without an orbit are counted, with the first date and what gives them orbits:
// --interpolate only where a date lies between two lines.
TEST_F(BatchOutput, PointsWithoutAnOrbitAreCountedWithTheWayToTheirOrbits) {
  // Two of the three dates have no orbit, and at two latitudes that makes 4 points. The date -1.5
  // lies between table lines, which is why the message mentions --interpolate.
  const BatchOutcome outcome = run_batch(dir_.path(), {"annual", "--latitude", "0,65", "--dates", "0,-5000,-1.5"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.error_output,
            "Kerbonix-batch: 4 points are NaN: the tables hold no orbit for their dates, the first -5000; "
            "--interpolate gives the dates between table lines, --solution berger1978 or berger1990 every date\n");
  // One point brings the singular wording. The date -5000 is outside the tables, where
  // interpolation cannot help, so the message leaves that option out.
  const BatchOutcome beyond = run_batch(dir_.path(), {"annual", "--latitude", "65", "--dates", "-5000,0"});
  EXPECT_EQ(beyond.error_output,
            "Kerbonix-batch: 1 point is NaN: the tables hold no orbit for its date, -5000; "
            "--solution berger1978 or berger1990 gives every date\n");
  // Interpolation gives -1.5 its orbit, so just -5000 is counted.
  const BatchOutcome interpolated =
      run_batch(dir_.path(), {"annual", "--latitude", "65", "--dates", "-5000,-1.5", "--interpolate"});
  EXPECT_EQ(interpolated.error_output,
            "Kerbonix-batch: 1 point is NaN: the tables hold no orbit for its date, -5000; "
            "--solution berger1978 or berger1990 gives every date\n");
}

TEST(BatchSolutions, TheSeriesNeedNoParameterFileAndWarnBeyondTheirSpan) {
  // This directory stays empty: the run has neither tables nor a parameter file to read.
  ScratchDirectory dir;
  const BatchOutcome orbit = run_batch(dir.path(), {"orbit", "--solution", "berger1978", "--dates", "0,-127"});
  ASSERT_EQ(orbit.status, 0) << orbit.error_output;
  EXPECT_EQ(orbit.error_output, "");
  const std::vector<std::string> lines = lines_of(orbit.output);
  ASSERT_EQ(lines.size(), 3u);
  // The tolerances are half a unit in the last digit of the expected numbers: 0.005 for two
  // decimals, and 5e-7 for the six decimals of the eccentricity.
  EXPECT_NEAR(std::stod(fields_of(lines[1])[3]), 102.04, 0.005);
  EXPECT_NEAR(std::stod(fields_of(lines[2])[3]), 275.41, 0.005);
  EXPECT_NEAR(std::stod(fields_of(lines[2])[1]), 0.039378, 5e-7);

  // The date -1001 is one step beyond the limit. The warning does not stop the run: the status is
  // 0 and both dates get their lines after the header.
  const BatchOutcome far = run_batch(dir.path(), {"annual-global", "--solution", "berger1978", "--dates", "-1001,0"});
  EXPECT_EQ(far.status, 0);
  EXPECT_EQ(far.error_output,
            "Kerbonix-batch: warning: dates beyond 1000 kyr from 1950 lie outside the span of the berger1978 series "
            "(about a million years either way)\n");
  EXPECT_EQ(lines_of(far.output).size(), 3u);
}

// The berger1990 series against the values its authors published (the README beside
// BER90.IN: e to 5 decimals, the perihelion longitude to 2 and the obliquity to 3), in
// CSV and in NetCDF alike; dates beyond its five million years are warned of.
TEST(BatchSolutions, Berger1990GivesThePublishedOrbitInBothFormats) {
  ScratchDirectory dir;
  const Arguments orbit = {"orbit", "--solution", "berger1990", "--dates", "-3000,-1000,-100,-10,0"};
  const BatchOutcome csv = run_batch(dir.path(), orbit);
  ASSERT_EQ(csv.status, 0) << csv.error_output;
  EXPECT_EQ(csv.error_output, "");
  const std::vector<std::string> lines = lines_of(csv.output);
  ASSERT_EQ(lines.size(), 6u);
  // The members stand in another order than the columns of the output, where the obliquity (field
  // 2) comes before the perihelion longitude (field 3).
  struct Published {
    double e, perihelion_deg, obliquity_deg;
  };
  // The entries follow the order of --dates, from -3000 to 0, because the loop pairs entry i with
  // line i + 1.
  const Published published[] = {{0.02589, 214.62, 23.767},
                                 {0.03576, 302.46, 23.778},
                                 {0.03991, 358.73, 23.719},
                                 {0.01997, 293.86, 24.229},
                                 {0.01724, 101.37, 23.446}};
  // Collected from the CSV lines so that the NetCDF file can be held to the same doubles, a
  // stricter check than the rounded published values allow.
  std::vector<double> eccentricities;
  for (std::size_t i = 0; i < 5; ++i) {
    const std::vector<std::string> fields = fields_of(lines[i + 1]);
    ASSERT_EQ(fields.size(), 6u);
    eccentricities.push_back(std::stod(fields[1]));
    EXPECT_NEAR(std::stod(fields[1]), published[i].e, 5e-6) << lines[i + 1];
    EXPECT_NEAR(std::stod(fields[2]), published[i].obliquity_deg, 5e-4) << lines[i + 1];
    EXPECT_NEAR(std::stod(fields[3]), published[i].perihelion_deg, 5e-3) << lines[i + 1];
  }

  Arguments netcdf = orbit;
  netcdf.insert(netcdf.end(), {"--format", "netcdf", "-o", "orbit.nc"});
  const BatchOutcome written = run_batch(dir.path(), netcdf);
  ASSERT_EQ(written.status, 0) << written.error_output;
  expect_same_bits(read_variable(dir / "orbit.nc", "eccentricity").values, eccentricities);
  EXPECT_EQ(read_variable(dir / "orbit.nc", "time").values, (std::vector<double>{-3000, -1000, -100, -10, 0}));

  const std::string warning =
      "Kerbonix-batch: warning: dates before -5000 or after 1000 kyr lie outside the span of the berger1990 series "
      "(the last five million years and the next million)\n";
  // Each pair goes one step past one end of the span, which is not symmetric about 0, and both
  // give the same warning.
  for (const char* dates : {"-5001,0", "0,1001"}) {
    SCOPED_TRACE(dates);
    const BatchOutcome far = run_batch(dir.path(), {"orbit", "--solution", "berger1990", "--dates", dates});
    EXPECT_EQ(far.status, 0);
    EXPECT_EQ(far.error_output, warning);
    EXPECT_EQ(lines_of(far.output).size(), 3u);
  }
  // The ends themselves belong to the span, so -5000 and 1000 bring no warning.
  EXPECT_EQ(run_batch(dir.path(), {"orbit", "--solution", "berger1990", "--dates", "-5000,1000"}).error_output, "");
}

// Every date is summed on its own, with no recurrence from one date to the next: a date
// asked alone, first or last of a list, or inside a span shared among threads, is the
// same line.
TEST(BatchSolutions, Berger1990DateIsTheSameWhicheverOtherDatesAreAsked) {
  ScratchDirectory dir;
  // Returns the whole line of the date -2345 from a run with the given extra arguments. The comma
  // in the prefix keeps out a date that merely begins with the same digits. If no such line is
  // found, the test is marked failed before the empty string is returned, so two empty results
  // cannot pass as agreement.
  const auto line_of_date = [&](const Arguments& extra) {
    Arguments arguments = {"orbit", "--solution", "berger1990"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const BatchOutcome run = run_batch(dir.path(), arguments);
    EXPECT_EQ(run.status, 0) << run.error_output;
    for (const std::string& line : lines_of(run.output)) {
      if (line.starts_with("-2345,")) return line;
    }
    ADD_FAILURE() << "no line of -2345 kyr in " << run.output;
    return std::string();
  };
  const std::string alone = line_of_date({"--dates", "-2345"});
  EXPECT_EQ(line_of_date({"--dates", "-2345,-10,0"}), alone);
  EXPECT_EQ(line_of_date({"--dates", "0,-4000,-2345"}), alone);
  // The span holds 101 dates, a number that seven threads cannot share equally in the run after
  // this one.
  EXPECT_EQ(line_of_date({"--dates", "-2400:-2300:1", "--threads", "1"}), alone);
  EXPECT_EQ(line_of_date({"--dates", "-2400:-2300:1", "--threads", "7"}), alone);
}

TEST(BatchSolutions, TheSeriesAgreeWithTheirTablesToTheRoundingOfTheTables) {
  ScratchDirectory dir;
  copy_default_data(dir.path());
  const Arguments grid = {"daily-true", "--latitude", "65", "--longitude", "90", "--dates", "-200:0:20"};
  Arguments series = grid;
  // The solar constant is given to the series run so that both runs scale the sunlight alike and
  // the remaining difference comes from the orbits.
  series.insert(series.end(), {"--solution", "berger1978", "--solar-constant", "1365"});
  const std::vector<double> from_tables = last_column(run_batch(dir.path(), grid).output);
  const std::vector<double> from_series = last_column(run_batch(dir.path(), series).output);
  // From -200 to 0 in steps of 20 there are 11 dates. Both sizes are asserted before the loop
  // indexes the two vectors together.
  ASSERT_EQ(from_tables.size(), 11u);
  ASSERT_EQ(from_series.size(), 11u);
  for (std::size_t i = 0; i < from_tables.size(); ++i) EXPECT_NEAR(from_series[i], from_tables[i], 1e-3);
}

TEST(BatchSolutions, AnOrbitGivenDirectlyHasNoDates) {
  ScratchDirectory dir;
  const BatchOutcome outcome = run_batch(
      dir.path(), {"daily-true", "--orbit", "0.016724,23.446,102.04", "--latitude", "65", "--longitude", "90"});
  ASSERT_EQ(outcome.status, 0) << outcome.error_output;
  const std::vector<std::string> lines = lines_of(outcome.output);
  ASSERT_EQ(lines.size(), 2u);
  // With the orbit given there is no date column, so the value is field 2, after the latitude and
  // the longitude.
  EXPECT_EQ(lines[0], "latitude_deg,true_longitude_deg,daily_true_insolation_W_m2");
  EXPECT_TRUE(lines[1].starts_with("65,90,"));
  EXPECT_NEAR(std::stod(fields_of(lines[1])[2]), 479.38, 0.02);  // the bundled tables' value in 1950
}

// Finds the file by prefix because the rest of its name is not known to the test.
bool has_entry_starting(const ScratchDirectory& dir, const std::string& prefix) {
  for (const std::string& name : dir.entries()) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

TEST_F(BatchOutput, AnInterruptedRunLeavesNoOutputFile) {
  // The older result is there to show that an interrupted run neither truncates nor removes a file
  // already under the output name.
  dir_.write("out", "an older result\n");
  // The listing is taken again so that it includes the older result.
  inputs_ = dir_.entries();
  // The first entry spells out std::pair to give the list its element type; the others can then be
  // plain braces. The grid below has 180001 * 360 * 11 points, over 700 million.
  for (const auto& [signal_number, format] : {std::pair{SIGINT, "csv"}, {SIGTERM, "netcdf"}, {SIGHUP, "csv"}}) {
    SCOPED_TRACE(format);
    // Far more points than the run can compute before the signal comes.
    testing::RunningChild child({.program = batch_program(),
                                 .arguments = {"daily-true", "--latitude", "-90:90:0.001", "--longitude", "0:359:1",
                                               "--dates", "-5:5:1", "--format", format, "-o", "out"},
                                 .directory = dir_.path()});
    // The program writes under a temporary name beginning with .out. beside the target. Waiting
    // for that entry makes sure that there is a partial file to clean up when the signal arrives.
    ASSERT_TRUE(child.wait_until([&] { return has_entry_starting(dir_, ".out."); }, testing::hang_limit));
    // A moment into the computing; a signal at any moment of the run ends it alike.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    child.send(signal_number);
    const testing::ChildOutcome outcome = child.finish(testing::hang_limit);
    // The status follows the shell's convention for a process ended by a signal: 130 for SIGINT,
    // 143 for SIGTERM and 129 for SIGHUP.
    EXPECT_EQ(outcome.status, 128 + signal_number) << outcome.error_output;
    // The same listing as before means that the temporary file is gone too.
    EXPECT_EQ(dir_.entries(), inputs_);
    EXPECT_EQ(read_file(dir_ / "out"), "an older result\n");
  }
}

}  // namespace
}  // namespace kerbonix::e2e
