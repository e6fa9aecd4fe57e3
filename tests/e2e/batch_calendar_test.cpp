// The calendar quantities of the batch program: calendar days and true longitudes
// against Kepler's equation solved apart, the months and days of every calendar adding
// up to the year, the angular months of the present orbit, the calendar's options, its
// description in --help, in NetCDF and in CSV, and the values that are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/e2e/batch_run.h"
#include "tests/e2e/session.h"
#include "tests/support/kepler_by_newton.h"

namespace kerbonix::e2e {
namespace {

using Arguments = std::vector<std::string>;

// Runs the batch program in a scratch directory and holds the numbers it prints against values
// worked out apart. Most tests build an argument list, pass it through the fixture, which adds the
// solar constant, and pick the columns of each row by position. A run with --dates puts the date
// in the first column, which moves the others up by one against a run with --orbit. The expected
// values come from uniform motion on a circle, from a separate solution of Kepler's equation, or
// from another command whose sums or differences have to agree.
constexpr double pi = 3.141592653589793;

// The calendars with their year Y and 21 March noon, for the orbit's year of 365.2422 days.
struct CalendarCase {
  const char* name;
  double year;
  // Days since the start of 1 January, so day n has its middle at n - 0.5. 21 March is day 31 + 28
  // + 21 = 80 of noleap, noon at 79.5, and day 81 of 360_day, noon at 80.5.
  double equinox;
};
constexpr CalendarCase calendars[] = {{"noleap", 365, 79.5}, {"360_day", 360, 80.5}, {"tropical", 365.2422, 79.5}};

// An orbit of the Last Interglacial, eccentricity 0.0394 with the perihelion near the
// June solstice, given as --orbit takes it (the Sun's perihelion 180 degrees further).
const std::string interglacial = "0.0394,24.04,275.41";
// These two constants repeat the numbers in the string above and must change with it, since the
// expected longitudes are computed from them and the program's from the string.
constexpr double interglacial_e = 0.0394;
// 275.41 + 180 is 455.41 degrees, one turn and 95.41 degrees, a little past the June solstice at
// 90.
constexpr double interglacial_sun_perihelion = (275.41 + 180) * pi / 180;

class BatchCalendar : public ::testing::Test {
 protected:
  // The columns of each data line, as doubles.
  std::vector<std::vector<double>> rows(Arguments arguments) const {
    // The list is taken by value, so the caller's arguments stay as they were and can be used for
    // another run.
    arguments.insert(arguments.end(), {"--solar-constant", "1365"});
    return value_rows(run_batch(dir_.path(), arguments));
  }

  // Adds no solar constant, unlike the row reader. A run without output gives an empty string, so
  // the comparison fails with a message instead of front() being called on an empty vector.
  std::string header(const Arguments& arguments) const {
    const std::vector<std::string> lines = lines_of(run_batch(dir_.path(), arguments).output);
    return lines.empty() ? "" : lines.front();
  }

  ScratchDirectory dir_;
};

TEST_F(BatchCalendar, OnACircularOrbitDaysAndLongitudesAreLinear) {
  for (const CalendarCase& calendar : calendars) {
    SCOPED_TRACE(calendar.name);
    // With eccentricity 0 the Sun moves evenly, so the perihelion of 102 degrees has no effect on
    // the result.
    const Arguments on_circle = {"--orbit", "0,23.44,102", "--calendar", calendar.name};
    // Day 80 has the equinox at its middle in noleap and tropical, day 81 in 360_day, so
    // longitudes at and beside 0 are covered on each calendar.
    Arguments days = {"true-longitude", "--day", "1,80,81,200,360"};
    days.insert(days.end(), on_circle.begin(), on_circle.end());
    // Adding 720 keeps the argument of fmod positive for days before the equinox: day 1 of noleap
    // gives 360 * (0.5 - 79.5) / 365 = -77.92, which becomes 282.08 degrees.
    for (const auto& row : rows(days)) {
      // The calendar year is one turn of 360 degrees from the equinox.
      const double expected = std::fmod(360 * (row[0] - 0.5 - calendar.equinox) / calendar.year + 720, 360);
      EXPECT_NEAR(row[1], expected, 1e-9) << "day " << row[0];
    }
    Arguments longitudes = {"calendar-day", "--longitude", "0,45,90,359.5,360"};
    longitudes.insert(longitudes.end(), on_circle.begin(), on_circle.end());
    for (const auto& row : rows(longitudes)) {
      // Longitudes late in the turn fall in the early months of the same calendar year: 359.5
      // degrees in noleap is 79.5 + 364.49 = 443.99, which wraps to 78.99.
      const double expected = std::fmod(calendar.equinox + row[0] / 360 * calendar.year, calendar.year);
      EXPECT_NEAR(row[1], expected, 1e-9) << row[0] << " degrees";
      // Calendar days count from 1 while the time counts from 0, so a time of 78.99 lies in day
      // 79.
      EXPECT_EQ(row[2], std::floor(expected) + 1);
    }
  }
}

TEST_F(BatchCalendar, KeplersEquationBothWaysAndTheRoundTrip) {
  for (const CalendarCase& calendar : calendars) {
    SCOPED_TRACE(calendar.name);
    const auto days =
        rows({"true-longitude", "--day", "1:360:7", "--orbit", interglacial, "--calendar", calendar.name});
    // Days 1, 8 and so on up to 358 are 52 values, and all of them exist in the shortest calendar,
    // that of 360 days.
    ASSERT_EQ(days.size(), 52u);
    for (const auto& row : days) {
      // The part of a year gone since the equinox, negative before it: day 1 of noleap is -79 /
      // 365, about -0.216.
      const double share = (row[0] - 0.5 - calendar.equinox) / calendar.year;
      const double expected =
          testing::sun_longitude_after_equinox(share, interglacial_e, interglacial_sun_perihelion) * 180 / pi;
      // remainder brings the difference into -180 to 180, so that 359.9999 and 0.0001 count as
      // neighbours. This would hide a longitude given a whole turn off, which is why the range is
      // checked separately below.
      EXPECT_NEAR(std::remainder(row[1] - expected, 360), 0, 1e-9) << "day " << row[0];
      EXPECT_GE(row[1], 0);
      EXPECT_LT(row[1], 360);
    }
    // Back from the longitudes as the program wrote them: the middle of each day.
    const BatchOutcome written = run_batch(
        dir_.path(), {"true-longitude", "--day", "1:360:7", "--orbit", interglacial, "--calendar", calendar.name});
    std::string longitudes;
    const std::vector<std::string> lines = lines_of(written.output);
    for (std::size_t i = 1; i < lines.size(); ++i) longitudes += (i == 1 ? "" : ",") + fields_of(lines[i])[1];
    const auto back =
        rows({"calendar-day", "--longitude", longitudes, "--orbit", interglacial, "--calendar", calendar.name});
    ASSERT_EQ(back.size(), days.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
      // One degree is about one day, so this tolerance can only be met if the longitudes are
      // printed with close to the full precision of a double.
      EXPECT_NEAR(back[i][1], days[i][0] - 0.5, 1e-12) << "day " << days[i][0];
      EXPECT_EQ(back[i][2], days[i][0]);
    }
    // Equinox to equinox is the year: the Sun at 0 and at 360 degrees at the anchor.
    for (const auto& row :
         rows({"calendar-day", "--longitude", "0,360,-360", "--orbit", interglacial, "--calendar", calendar.name})) {
      // Compared exactly: taking off a whole turn in either direction may leave no rounding error
      // in the time.
      EXPECT_EQ(row[1], calendar.equinox);
    }
  }
}

TEST_F(BatchCalendar, TheAnchorAndTheYearAsGiven) {
  const auto anchored = rows({"calendar-day", "--longitude", "0,180", "--orbit", "0,23.44,102", "--equinox", "100.25"});
  EXPECT_EQ(anchored[0][1], 100.25);
  // Half a turn on a circle is half of the 365 days, which gives 282.75, a time within day 283.
  EXPECT_NEAR(anchored[1][1], 100.25 + 182.5, 1e-9);
  EXPECT_EQ(anchored[1][2], 283);
  // The tropical calendar of a year of 365.25 days ends within its 366th day, whose
  // middle is that of its quarter.
  const auto last = rows({"true-longitude", "--day", "366", "--orbit", "0,23.44,102", "--calendar", "tropical",
                          "--year-length", "365.25"});
  // Day 366 runs only from 365 to 365.25, so its middle is 365.125 and not 365.5.
  EXPECT_NEAR(last[0][1], 360 * (365.125 - 79.5) / 365.25, 1e-9);
  const auto months = rows({"monthly-calendar", "--latitude", "0", "--month", "2,12", "--orbit", "0,23.44,102",
                            "--calendar", "tropical", "--year-length", "365.25"});
  EXPECT_NEAR(months[0][3], 31 * 365.25 / 365, 1e-12);
  EXPECT_NEAR(months[0][4], 59 * 365.25 / 365, 1e-12);
  // The year's end is compared exactly, while the month bounds inside the year are allowed the
  // rounding of their scaling.
  EXPECT_EQ(months[1][4], 365.25);
}

// The means over spans of the calendar weighted by their lengths are the annual mean,
// on every calendar; on an upright Earth with a circular orbit the equator receives
// so / pi every day.
TEST_F(BatchCalendar, MonthsAndDaysOfEveryCalendarAddUpToTheYear) {
  const std::string latitudes = "-90,-65,-30,0,41,65,85";
  // The annual mean is asked for without a calendar, so one set of values serves as the reference
  // for all three.
  const auto annual = rows({"annual", "--latitude", latitudes, "--orbit", interglacial});
  for (const CalendarCase& calendar : calendars) {
    SCOPED_TRACE(calendar.name);
    const auto months = rows({"monthly-calendar", "--latitude", latitudes, "--month", "1:12:1", "--orbit", interglacial,
                              "--calendar", calendar.name});
    ASSERT_EQ(months.size(), annual.size() * 12);
    // The tropical year of 365.2422 days needs a day 366, so the count is rounded up; the whole
    // years stay as they are.
    const std::size_t days_in_year = static_cast<std::size_t>(std::ceil(calendar.year));
    const auto days =
        rows({"daily-calendar", "--latitude", latitudes, "--day", "1:" + std::to_string(days_in_year) + ":1", "--orbit",
              interglacial, "--calendar", calendar.name});
    for (std::size_t a = 0; a < annual.size(); ++a) {
      SCOPED_TRACE(annual[a][0]);
      const double expected = annual[a][1];
      double by_months = 0;
      for (std::size_t m = 0; m < 12; ++m) {
        // Rows run through all months of one latitude before the next latitude, so latitude a and
        // month m, both from 0, are in row a * 12 + m. The days below are laid out the same way.
        const auto& month = months[a * 12 + m];
        by_months += month[2] * (month[4] - month[3]);  // insolation, start, end
      }
      EXPECT_EQ(months[a * 12 + 11][4], calendar.year);
      EXPECT_NEAR(by_months / calendar.year, expected, 1e-10 * expected);
      double by_days = 0;
      for (std::size_t d = 0; d < days_in_year; ++d) {
        const double start = static_cast<double>(d);
        // The weight is 1 for a whole day and the remainder for a last day cut short: day 366 of
        // the tropical year counts 0.2422. Full weight there would put the sum too high.
        by_days += days[a * days_in_year + d][2] * (std::min(start + 1, calendar.year) - start);
      }
      EXPECT_NEAR(by_days / calendar.year, expected, 1e-10 * expected);
    }
  }
  for (const auto& row : rows({"daily-calendar", "--latitude", "0", "--day", "1,100,365", "--orbit", "0,0,0"})) {
    EXPECT_NEAR(row[2], 1365 / pi, 1e-10);
  }
}

// The mean over a day and the daily insolation at its middle differ by the curvature of
// the daily insolation over one day, W'' / 24 (day^2): below 0.01 W/m2 between 60 S and
// 60 N at the present orbit.
TEST_F(BatchCalendar, TheDaysMeanLiesCloseToTheValueAtItsMiddle) {
  const Arguments present = {"--solution", "berger1978", "--dates", "0"};
  Arguments middles = {"true-longitude", "--day", "1:365:1"};
  middles.insert(middles.end(), present.begin(), present.end());
  const BatchOutcome written = run_batch(dir_.path(), middles);
  std::string longitudes;
  const std::vector<std::string> lines = lines_of(written.output);
  // Field 2, not 1, holds the longitude here, because --dates puts the date before the day.
  for (std::size_t i = 1; i < lines.size(); ++i) longitudes += (i == 1 ? "" : ",") + fields_of(lines[i])[2];
  Arguments at_middle = {"daily-true", "--latitude", "-60:60:15", "--longitude", longitudes};
  at_middle.insert(at_middle.end(), present.begin(), present.end());
  Arguments over_day = {"daily-calendar", "--latitude", "-60:60:15", "--day", "1:365:1"};
  over_day.insert(over_day.end(), present.begin(), present.end());
  const auto points = rows(at_middle);
  const auto means = rows(over_day);
  // 9 latitudes from -60 to 60 by 15, each with 365 days. Both commands list the days within each
  // latitude, which allows the comparison row by row.
  ASSERT_EQ(points.size(), 9u * 365u);
  ASSERT_EQ(means.size(), points.size());
  double largest = 0;
  // Column 3 is the insolation in both outputs, after the date, the latitude, and the longitude or
  // the day.
  for (std::size_t i = 0; i < points.size(); ++i) largest = std::max(largest, std::fabs(means[i][3] - points[i][3]));
  EXPECT_LT(largest, 0.01);
  EXPECT_GT(largest, 1e-4);  // the two are not the same quantity
}

TEST_F(BatchCalendar, AngularMonthsAreTheNoleapMonthsOfThePresentOrbit) {
  const Arguments grid = {"--latitude", "-90:90:15", "--month", "1:12:1", "--solution", "berger1978"};
  // The date has to stay at index 2 in this list and the calendar one, since it is overwritten
  // there further down for the run in the past.
  Arguments angular = {"monthly-angular", "--dates", "0"};
  angular.insert(angular.end(), grid.begin(), grid.end());
  Arguments calendar = {"monthly-calendar", "--dates", "0"};
  calendar.insert(calendar.end(), grid.begin(), grid.end());
  const auto by_arcs = rows(angular);
  const auto by_days = rows(calendar);
  ASSERT_EQ(by_arcs.size(), 13u * 12u);
  ASSERT_EQ(by_days.size(), by_arcs.size());
  for (std::size_t i = 0; i < by_arcs.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << by_arcs[i][1] << " month " << by_arcs[i][2]);
    // The tolerance is relative above 1 W/m2 and absolute below it, so that the months of polar
    // night, with values at or near zero, can still pass.
    EXPECT_NEAR(by_arcs[i][3], by_days[i][3], 1e-10 * std::max(1.0, by_days[i][3]));
    // The arc's days are the month's, the calendar year stretched onto the orbit's.
    EXPECT_NEAR(by_arcs[i][6], (by_days[i][5] - by_days[i][4]) * 365.2422 / 365, 1e-9);
  }
  // The months' arcs join into one turn.
  for (std::size_t m = 0; m < 12; ++m) {
    // An arc that ends beyond 360 degrees is brought back by fmod before it is compared with the
    // next start, and the index wraps from December to January. The first 12 rows, those of
    // latitude -90, are enough for this.
    EXPECT_NEAR(std::fmod(by_arcs[m][5], 360), by_arcs[(m + 1) % 12][4], 1e-12);
  }
  // In the past the arcs take other times, and calendar-effect is the difference.
  angular[2] = calendar[2] = "-127";
  // Copied only after the date was changed, so that all three commands run for -127.
  Arguments effect = calendar;
  effect[0] = "calendar-effect";
  const auto arcs_127 = rows(angular);
  const auto days_127 = rows(calendar);
  const auto effect_127 = rows(effect);
  double largest = 0;
  for (std::size_t i = 0; i < effect_127.size(); ++i) {
    // The sign is calendar month minus angular month. The equality is exact, so the effect has to
    // be the plain difference of the two values as the other commands print them.
    EXPECT_EQ(effect_127[i][3], days_127[i][3] - arcs_127[i][3]);
    largest = std::max(largest, std::fabs(effect_127[i][3]));
  }
  EXPECT_GT(largest, 10.0);  // W/m2: the calendar effect of the Last Interglacial
  // The arcs are fixed in longitude, but the time the Sun takes through them depends on the orbit,
  // so the January duration has to differ from that of the present.
  EXPECT_NE(arcs_127[0][6], by_arcs[0][6]);
}

TEST_F(BatchCalendar, EachRowNamesItsColumns) {
  const struct {
    Arguments arguments;
    const char* header;
  } cases[] = {
      {{"true-longitude", "--day", "1"}, "day,true_longitude_sun_true_longitude_deg"},
      {{"calendar-day", "--longitude", "0"}, "true_longitude_deg,calendar_time_days,calendar_day"},
      {{"daily-calendar", "--latitude", "0", "--day", "1"}, "latitude_deg,day,daily_calendar_insolation_W_m2"},
      {{"monthly-calendar", "--latitude", "0", "--month", "1"},
       "latitude_deg,calendar_month,monthly_calendar_insolation_W_m2,start_days,end_days"},
      {{"monthly-angular", "--latitude", "0", "--month", "1"},
       "latitude_deg,angular_month,monthly_angular_insolation_W_m2,arc_start_deg,arc_end_deg,monthly_angular_duration_"
       "days"},
      {{"calendar-effect", "--latitude", "0", "--month", "1"}, "latitude_deg,calendar_month,calendar_effect_W_m2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    Arguments arguments = c.arguments;
    arguments.insert(arguments.end(), {"--solution", "berger1978", "--dates", "0"});
    // A run with --solution and --dates puts the date column in front of the command's own
    // columns; the check after the loop shows that --orbit leaves it out.
    EXPECT_EQ(header(arguments), std::string("date_kyr,") + c.header);
  }
  EXPECT_EQ(header({"true-longitude", "--day", "1", "--orbit", interglacial}),
            "day,true_longitude_sun_true_longitude_deg");
}

TEST_F(BatchCalendar, TheCalendarInHelpAndNetcdf) {
  const std::string help = run_batch(dir_.path(), {"--help"}).output;
  for (const char* line :
       {"  noleap           365 days, months of 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 days;",
        "  360_day          360 days, months of 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30 days;",
        "  tropical         T days, the noleap months scaled by T/365, day 366 the part of a day",
        "  angular          months begin at true longitudes 279.640538, 311.219312, 339.516530,"}) {
    // The added line end makes sure that nothing follows the expected text on its line of the
    // help.
    EXPECT_NE(help.find(std::string(line) + "\n"), std::string::npos) << line;
  }
  const struct {
    const char* calendar;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {"360_day",
       {":calendar = \"360_day\" ;", ":calendar_year_days = 360. ;", ":march_equinox_calendar_time_days = 80.5 ;",
        ":calendar_month_starts_days = 0., 30., 60., 90., 120., 150., 180., 210., 240., 270., 300., 330., 360. ;",
        ":orbit_year_days = 365.2422 ;"},
       {"angular_month"}},
      {"noleap",
       {":calendar = \"noleap\" ;",
        ":calendar_month_starts_days = 0., 31., 59., 90., 120., 151., 181., 212., 243., 273., 304., 334., 365. ;"},
       {}},
      {"tropical", {":calendar_name = \"tropical\" ;", ":calendar_year_days = 365.2422 ;"}, {":calendar = "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.calendar);
    // Every case writes the same file name, so each run has to replace the file of the one before
    // it.
    const BatchOutcome outcome =
        run_batch(dir_.path(), {"monthly-calendar", "--latitude", "0", "--month", "1", "--orbit", interglacial,
                                "--calendar", c.calendar, "--format", "netcdf", "-o", "months.nc"});
    ASSERT_EQ(outcome.status, 0) << outcome.error_output;
    const std::string dump = dir_.path().string() + "/header.txt";
    // The -h option prints the dimensions, variables and attributes without the data, and the
    // shell sends this to a text file that is then searched.
    const std::string command = std::string(KERBONIX_NCDUMP) + " -h " + (dir_ / "months.nc").string() + " > " + dump;
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = read_file(dump);
    for (const std::string& line : c.present) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // The tropical case looks for ":calendar = " with its equals sign, so that attributes such as
    // :calendar_name, which it expects to be there, do not match.
    for (const std::string& line : c.absent) EXPECT_EQ(text.find(line), std::string::npos) << line;
  }
  ASSERT_EQ(run_batch(dir_.path(), {"monthly-angular", "--latitude", "0", "--month", "1", "--orbit", interglacial,
                                    "--format", "netcdf", "-o", "arcs.nc"})
                .status,
            0);
  const std::string dump = dir_.path().string() + "/arcs.txt";
  ASSERT_EQ(std::system((std::string(KERBONIX_NCDUMP) + " -h " + (dir_ / "arcs.nc").string() + " > " + dump).c_str()),
            0);
  const std::string text = read_file(dump);
  // The file holds more digits than the help, which shows the same starts rounded to six decimals:
  // 279.640537645553 appears there as 279.640538.
  EXPECT_NE(text.find(":angular_month_starts_deg = 279.640537645553, 311.219311931175,"), std::string::npos) << text;
  // Without an equals sign this matches the beginning of every calendar attribute, so none of them
  // may be written for angular months.
  EXPECT_EQ(text.find(":calendar"), std::string::npos);
}

TEST_F(BatchCalendar, DaysMonthsCalendarsAndAnchorsOutsideTheYearAreRefused) {
  // Most ranges are tried just outside their ends: days 0 and 366 of noleap, 361 of 360_day, and
  // 367 of a tropical year of 365.25 days, whose day 366 still exists. An equinox equal to the
  // year length is refused too, as its range excludes the upper end.
  const struct {
    Arguments arguments;
    const char* message;
  } cases[] = {
      {{"daily-calendar", "--latitude", "0", "--day", "0"},
       "--day: day 0 lies outside the noleap year of days 1 to 365"},
      {{"daily-calendar", "--latitude", "0", "--day", "1,366"},
       "--day: day 366 lies outside the noleap year of days 1 to 365"},
      {{"true-longitude", "--day", "361", "--calendar", "360_day"},
       "--day: day 361 lies outside the 360_day year of days 1 to 360"},
      {{"true-longitude", "--day", "367", "--calendar", "tropical", "--year-length", "365.25"},
       "--day: day 367 lies outside the tropical year of days 1 to 366"},
      {{"true-longitude", "--day", "1.5"}, "--day: \"1.5\" is not a whole number"},
      {{"true-longitude"}, "true-longitude needs --day LIST"},
      {{"monthly-calendar", "--latitude", "0", "--month", "13"},
       "--month: month 13 is not a month of the year; give 1 to 12"},
      {{"monthly-angular", "--latitude", "0", "--month", "0"},
       "--month: month 0 is not a month of the year; give 1 to 12"},
      {{"monthly-calendar", "--latitude", "0", "--month", "1", "--calendar", "julian"},
       "--calendar: \"julian\" is not a calendar; choose noleap, 360_day or tropical"},
      {{"calendar-day", "--longitude", "0", "--equinox", "365"},
       "--equinox: 365 lies outside the noleap year; give 0 to below 365 days"},
      {{"calendar-day", "--longitude", "0", "--equinox", "-0.5", "--calendar", "360_day"},
       "--equinox: -0.5 lies outside the 360_day year; give 0 to below 360 days"},
      {{"calendar-day", "--longitude", "0", "--equinox", "March"}, "--equinox: \"March\" is not a decimal number"},
      {{"calendar-day", "--longitude", "0", "--year-length", "36.5"},
       "--year-length: 36.5 days is not a year; give 300 to 400 days"},
      {{"daily-true", "--latitude", "0", "--longitude", "0", "--calendar", "noleap"},
       "--calendar does not apply to daily-true"},
      {{"monthly-angular", "--latitude", "0", "--month", "1", "--equinox", "80"},
       "--equinox does not apply to monthly-angular"},
      {{"monthly", "--latitude", "0", "--month", "1", "--day", "3"}, "--day does not apply to monthly"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Arguments arguments = c.arguments;
    // A valid orbit is added to every case, so that a missing one cannot be the cause of the
    // refusal.
    arguments.insert(arguments.end(), {"--orbit", interglacial});
    const BatchOutcome outcome = run_batch(dir_.path(), arguments);
    EXPECT_EQ(outcome.status, 2);
    // The whole error output is compared, so a second message or a usage text after the first
    // would fail the case.
    EXPECT_EQ(outcome.error_output, "Kerbonix-batch: " + std::string(c.message) + "\n");
    // A refused run must leave standard output empty, without even a header line.
    EXPECT_EQ(outcome.output, "");
  }
}

}  // namespace
}  // namespace kerbonix::e2e
