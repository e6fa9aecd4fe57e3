// The insolation of an instant from the batch program: its mean over the 24 hours of
// local solar time is the daily insolation, the zenith at noon, the Sun below the
// horizon, calendar days and instants of UTC on the same Sun, the equation of time of
// the present orbit against a published solar-position algorithm, and the values and
// options that are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/batch_run.h"
#include "tests/e2e/session.h"
#include "tests/support/gauss_legendre.h"

namespace kerbonix::e2e {
namespace {

using Arguments = std::vector<std::string>;

constexpr double pi = 3.141592653589793;
constexpr double degree = pi / 180;

// An orbit of the Last Interglacial as --orbit takes it, and its obliquity.
const std::string interglacial = "0.0394,24.04,275.41";
constexpr double interglacial_obliquity = 24.04 * degree;

std::string joined(const std::vector<double>& values) {
  std::string text;
  for (double value : values) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.17g", value);
    text += (text.empty() ? "" : ",") + std::string(digits);
  }
  return text;
}

class BatchInstant : public ::testing::Test {
 protected:
  // The columns of each data line, as doubles; the instant column is left out.
  std::vector<std::vector<double>> rows(Arguments arguments) const {
    arguments.insert(arguments.end(), {"--solar-constant", "1365"});
    return value_rows(run_batch(dir_.path(), arguments));
  }

  ScratchDirectory dir_;
};

// Gauss-Legendre on the hours of sunlight, [-H0, H0] in hour angle: the mean of the
// instants over the 24 hours is daily-true at the same longitude.
TEST_F(BatchInstant, TheMeanOverTheDayIsTheDailyInsolation) {
  const testing::GaussLegendre rule = testing::gauss_legendre(24);
  for (double latitude : {-80.0, -45.0, 0.0, 30.0, 65.0, 75.0}) {
    for (double longitude : {10.0, 90.0, 200.0, 271.0}) {
      SCOPED_TRACE(::testing::Message() << latitude << " " << longitude);
      const double phi = latitude * degree;
      const double declination = std::asin(std::sin(interglacial_obliquity) * std::sin(longitude * degree));
      const double ratio = -std::tan(phi) * std::tan(declination);
      const double half_day = ratio <= -1 ? pi : ratio >= 1 ? 0.0 : std::acos(ratio);
      std::vector<double> hours;
      for (double node : rule.nodes) hours.push_back(12 + half_day * node * 12 / pi);
      const std::string place[] = {"--latitude", joined({latitude}), "--longitude", joined({longitude})};
      Arguments instants = {"instant", "--hour", joined(hours), "--orbit", interglacial};
      instants.insert(instants.end(), std::begin(place), std::end(place));
      Arguments daily = {"daily-true", "--orbit", interglacial};
      daily.insert(daily.end(), std::begin(place), std::end(place));
      const auto at_hours = rows(instants);
      ASSERT_EQ(at_hours.size(), hours.size());
      double sum = 0;
      for (std::size_t k = 0; k < hours.size(); ++k) sum += rule.weights[k] * at_hours[k][3];
      const double mean = sum * half_day / (2 * pi);
      const double expected = rows(daily).front()[2];
      EXPECT_NEAR(mean, expected, 1e-12 * expected + 1e-12);
    }
  }
}

TEST_F(BatchInstant, ZenithAtNoonAndTheSunBelowTheHorizon) {
  // At noon the Sun is at the zenith distance phi - delta.
  for (const auto& row : rows({"instant", "--latitude", "-60,0,23,45,89", "--longitude", "0,60,90,300", "--hour", "12",
                               "--orbit", interglacial})) {
    const double declination = std::asin(std::sin(interglacial_obliquity) * std::sin(row[1] * degree));
    EXPECT_NEAR(row[4], std::cos(row[0] * degree - declination), 1e-14) << row[0] << " " << row[1];
  }
  // The equinox at the equator: the Sun overhead at noon, on the horizon at 6 and 18
  // within the rounding of the declination, at the nadir at midnight.
  const auto equator = rows(
      {"instant", "--latitude", "0", "--longitude", "0", "--hour", "0,6,12,18,24", "--orbit", "0.0167,23.44,102.04"});
  const double expected[] = {-1, 0, 1, 0, -1};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(equator[i][4], expected[i], 1e-15) << equator[i][2];
    if (expected[i] < 0) {
      EXPECT_EQ(equator[i][3], 0.0);
    }
  }
  // Polar night: the Sun below the horizon all day, cos Z written as computed.
  for (const auto& row :
       rows({"instant", "--latitude", "85", "--longitude", "270", "--hour", "0:24:6", "--orbit", interglacial})) {
    EXPECT_EQ(row[3], 0.0);
    EXPECT_LT(row[4], 0.0);
  }
}

// A calendar day's instant is the instant at the true longitude of its middle, and an
// instant of UTC the instant at the Sun's longitude and the local solar time of
// UTC + east longitude / 15 + equation of time.
TEST_F(BatchInstant, DaysAndInstantsOfUtcOnTheSameSun) {
  const auto middles = rows({"true-longitude", "--day", "1,100,172,300", "--orbit", interglacial});
  const auto on_days =
      rows({"instant", "--latitude", "65", "--day", "1,100,172,300", "--hour", "9.5", "--orbit", interglacial});
  ASSERT_EQ(on_days.size(), middles.size());
  for (std::size_t i = 0; i < middles.size(); ++i) {
    const auto at_longitude = rows({"instant", "--latitude", "65", "--longitude", joined({middles[i][1]}), "--hour",
                                    "9.5", "--orbit", interglacial});
    EXPECT_NEAR(on_days[i][3], at_longitude[0][3], 1e-9);
    EXPECT_NEAR(on_days[i][4], at_longitude[0][4], 1e-12);
  }
  const std::string instants = "2025-06-21T06:00:00Z,2025-11-03T18:30:00Z";
  const double utc_hours[] = {6.0, 18.5};
  const auto suns = rows({"solar-position", "--time", instants, "--solution", "berger1978"});
  const auto at_utc = rows(
      {"instant", "--time", instants, "--latitude", "40", "--east-longitude", "100,-75", "--solution", "berger1978"});
  ASSERT_EQ(at_utc.size(), 4u);
  for (std::size_t t = 0; t < 2; ++t) {
    for (std::size_t l = 0; l < 2; ++l) {
      const std::vector<double>& point = at_utc[t * 2 + l];  // date, latitude, east longitude, values
      const double hours = std::fmod(utc_hours[t] + point[2] / 15 + suns[t][3] / 60 + 48, 24);
      const auto local = rows({"instant", "--latitude", "40", "--longitude", joined({suns[t][1]}), "--hour",
                               joined({hours}), "--solution", "berger1978", "--dates", "0"});
      EXPECT_NEAR(point[3], local[0][4], 1e-9) << t << " " << l;
      EXPECT_NEAR(point[4], local[0][5], 1e-12) << t << " " << l;
    }
  }
}

// The Sun at 12:00 UTC of a day by the low-accuracy solar coordinates of Meeus,
// Astronomical Algorithms (2nd ed., 1998), chapter 25, and his equation of time of
// chapter 28 (Smart's series): published to about 0.01 degree and a few seconds of time.
struct ReferenceSun {
  double declination_deg;
  double equation_of_time_minutes;
};
ReferenceSun meeus_sun(double days_since_2000_noon) {
  const double t = days_since_2000_noon / 36525;  // Julian centuries from J2000.0
  const double l0 = std::fmod(280.46646 + 36000.76983 * t + 0.0003032 * t * t, 360) * degree;
  const double m = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) * degree;
  const double e = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t;
  const double centre = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m) +
                        (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
  const double node = (125.04 - 1934.136 * t) * degree;
  const double apparent = (l0 / degree + centre - 0.00569 - 0.00478 * std::sin(node)) * degree;
  const double mean_obliquity = 23 + 26.0 / 60 + (21.448 - 46.8150 * t) / 3600;
  const double obliquity = (mean_obliquity + 0.00256 * std::cos(node)) * degree;
  const double y = std::pow(std::tan(obliquity / 2), 2);
  const double equation = y * std::sin(2 * l0) - 2 * e * std::sin(m) + 4 * e * y * std::sin(m) * std::cos(2 * l0) -
                          0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * m);
  return {std::asin(std::sin(obliquity) * std::sin(apparent)) / degree, equation / degree * 4};
}

// Every day of 2025 at noon: the orbit of 1950 (0 ka) within 0.03 degree of declination
// and a quarter of a minute of time, the orbit of 2025 (0.075 ka) within 0.005 degree
// and 0.1 minute; the equation of time between its extremes of about -14.2 minutes in
// mid-February and +16.4 in early November.
TEST_F(BatchInstant, TheEquationOfTimeAndTheDeclinationOfThePresentDay) {
  std::string days;
  for (int day = 0; day < 365; ++day) {
    // 2025-01-01 is day 9132 after 2000-01-01.
    const int month_starts[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    int month = 0;
    while (month_starts[month + 1] <= day) ++month;
    char text[32];
    std::snprintf(text, sizeof text, "2025-%02d-%02dT12:00:00Z", month + 1, day - month_starts[month] + 1);
    days += std::string(day == 0 ? "" : "\n") + text;
  }
  dir_.write("days.txt", days + "\n");
  const struct {
    const char* date;
    double declination;
    double minutes;
  } orbits[] = {{"0", 0.03, 0.25}, {"0.075", 0.005, 0.1}};
  for (const auto& orbit : orbits) {
    SCOPED_TRACE(orbit.date);
    const auto suns =
        rows({"solar-position", "--time", "@days.txt", "--solution", "berger1978", "--dates", orbit.date});
    ASSERT_EQ(suns.size(), 365u);
    double lowest = 100, highest = -100;
    std::size_t lowest_day = 0, highest_day = 0;
    for (std::size_t day = 0; day < suns.size(); ++day) {
      const ReferenceSun reference = meeus_sun(9132.0 + static_cast<double>(day));
      EXPECT_NEAR(suns[day][2], reference.declination_deg, orbit.declination) << day;
      EXPECT_NEAR(suns[day][3], reference.equation_of_time_minutes, orbit.minutes) << day;
      if (suns[day][3] < lowest) {
        lowest = suns[day][3];
        lowest_day = day;
      }
      if (suns[day][3] > highest) {
        highest = suns[day][3];
        highest_day = day;
      }
    }
    EXPECT_NEAR(lowest, -14.2, 0.3);
    EXPECT_NEAR(static_cast<double>(lowest_day), 41, 3);  // 11 February
    EXPECT_NEAR(highest, 16.4, 0.3);
    EXPECT_NEAR(static_cast<double>(highest_day), 306, 3);  // 3 November
  }
}

TEST_F(BatchInstant, HoursInstantsAndDatesThatCannotBeAreRefused) {
  const struct {
    Arguments arguments;
    const char* message;
  } cases[] = {
      {{"instant", "--latitude", "0", "--longitude", "0", "--hour", "24.5", "--orbit", interglacial},
       "--hour: 24.5 is not a local solar time; give 0 to 24 hours"},
      {{"instant", "--latitude", "0", "--day", "1", "--hour", "-1", "--orbit", interglacial},
       "--hour: -1 is not a local solar time; give 0 to 24 hours"},
      {{"instant", "--latitude", "0", "--longitude", "0", "--orbit", interglacial}, "instant needs --hour LIST"},
      {{"instant", "--latitude", "0", "--hour", "12", "--orbit", interglacial}, "instant needs --longitude LIST"},
      {{"instant", "--time", "2025-06-21T12:00:00Z", "--latitude", "0", "--orbit", interglacial},
       "instant needs --east-longitude LIST"},
      {{"instant", "--time", "2025-06-21T12:00:00Z", "--latitude", "0", "--east-longitude", "0", "--hour", "12",
        "--orbit", interglacial},
       "--hour does not apply to instant"},
      {{"instant", "--time", "2025-06-31T12:00:00Z", "--latitude", "0", "--east-longitude", "0", "--orbit",
        interglacial},
       "--time: \"2025-06-31T12:00:00Z\" is not an instant of UTC YYYY-MM-DDThh:mm:ssZ"},
      {{"instant", "--time", "2025-06-21 12:00", "--latitude", "0", "--east-longitude", "0", "--orbit", interglacial},
       "--time: \"2025-06-21 12:00\" is not an instant of UTC YYYY-MM-DDThh:mm:ssZ"},
      {{"instant", "--time", "2025-06-21T12:00Z", "--latitude", "0", "--east-longitude", "0", "--solution",
        "berger1978", "--dates", "0,-6"},
       "--dates: instant with --time takes the orbit of one date; give one date"},
      {{"solar-position", "--time", "2025-06-21T12:00Z", "--latitude", "0", "--orbit", interglacial},
       "--latitude does not apply to solar-position"},
      {{"solar-position", "--time", "R24/2025-06-21T00:00Z/P1M", "--orbit", interglacial},
       "--time: \"R24/2025-06-21T00:00Z/P1M\" is not a repeating interval Rn/START/DURATION "
       "(R24/2025-06-21T00:00Z/PT1H)"},
      {{"solar-position", "--time", "R2/9999-12-31T12:00Z/P1D", "--orbit", interglacial},
       "--time: \"R2/9999-12-31T12:00Z/P1D\" is not a repeating interval Rn/START/DURATION "
       "(R24/2025-06-21T00:00Z/PT1H)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const BatchOutcome outcome = run_batch(dir_.path(), c.arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.error_output, "Kerbonix-batch: " + std::string(c.message) + "\n");
    EXPECT_EQ(outcome.output, "");
  }
  dir_.write("instants.txt", "# the solstice\n2025-06-21T02:42Z\n\n2025-13-01T00:00Z\n");
  for (const auto& [file, message] : {std::pair{"@instants.txt",
                                                "instants.txt, line 4: \"2025-13-01T00:00Z\" is not an instant of UTC "
                                                "YYYY-MM-DDThh:mm:ssZ"},
                                      {"@none.txt", "none.txt: no such file; check --time @FILE"}}) {
    const BatchOutcome outcome = run_batch(dir_.path(), {"solar-position", "--time", file, "--orbit", interglacial});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.error_output, "Kerbonix-batch: " + std::string(message) + "\n");
  }
}

TEST_F(BatchInstant, InstantsWrittenAsTheyAreReadInCsv) {
  const BatchOutcome outcome = run_batch(
      dir_.path(),
      {"solar-position", "--time", "2025-06-21T02:42Z,1999-12-31T23:59:59.25Z,2000-01-01", "--orbit", interglacial});
  ASSERT_EQ(outcome.status, 0) << outcome.error_output;
  const std::vector<std::string> lines = lines_of(outcome.output);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "time_utc,solar_position_sun_true_longitude_deg,declination_deg,equation_of_time_minutes,"
            "earth_sun_distance");
  EXPECT_TRUE(lines[1].starts_with("2025-06-21T02:42:00Z,")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("1999-12-31T23:59:59.25Z,")) << lines[2];
  EXPECT_TRUE(lines[3].starts_with("2000-01-01T00:00:00Z,")) << lines[3];
  // A repeating interval: n instants from its start, its duration apart, across a new year.
  const BatchOutcome repeated = run_batch(
      dir_.path(), {"solar-position", "--time", "R3/2024-12-31T23:00Z/PT45M,2025-01-01", "--orbit", interglacial});
  ASSERT_EQ(repeated.status, 0) << repeated.error_output;
  const std::vector<std::string> instants = lines_of(repeated.output);
  ASSERT_EQ(instants.size(), 5u);
  EXPECT_TRUE(instants[1].starts_with("2024-12-31T23:00:00Z,")) << instants[1];
  EXPECT_TRUE(instants[2].starts_with("2024-12-31T23:45:00Z,")) << instants[2];
  EXPECT_TRUE(instants[3].starts_with("2025-01-01T00:30:00Z,")) << instants[3];
  EXPECT_TRUE(instants[4].starts_with("2025-01-01T00:00:00Z,")) << instants[4];
}

}  // namespace
}  // namespace kerbonix::e2e
