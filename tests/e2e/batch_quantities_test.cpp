// The quantities of a year at one latitude, and the day length, from the batch program:
// closed forms of simple orbits, properties that hold for every orbit, and the annual
// mean checked against the plain sum of the program's own daily values over the year.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/e2e/batch_run.h"

namespace kerbonix::e2e {
namespace {

using Arguments = std::vector<std::string>;

constexpr double pi = 3.141592653589793;
// The expected values are computed with this constant, so it must stay equal to the
// --solar-constant that rows() passes.
constexpr double so = 1365.0;
// Turns an annual mean in W/m2 into the energy of a year in J/m2. The number of days must match
// the program's year, which the threshold test also checks directly.
constexpr double year_seconds = 365.2422 * 86400.0;

// Each run states its orbit and solar constant on the command line, so the scratch directory needs
// no tables and the fixture has no SetUp. Tests read several lines through rows() and a single
// number through value().
class BatchQuantities : public ::testing::Test {
 protected:
  // The value columns of a run on one orbit (eccentricity, obliquity, perihelion in
  // degrees), one vector per data line.
  std::vector<std::vector<double>> rows(const std::string& orbit, Arguments arguments) const {
    arguments.insert(arguments.end(), {"--orbit", orbit, "--solar-constant", "1365"});
    return value_rows(run_batch(dir_.path(), arguments));
  }

  // Takes the first data line, with columns counted from 0 and the coordinates included. If there
  // is no line, the NAN returned makes any EXPECT_NEAR on it fail, and at() throws on a column
  // that does not exist instead of reading past the end.
  double value(const std::string& orbit, const Arguments& arguments, std::size_t column) const {
    const auto r = rows(orbit, arguments);
    return r.empty() ? NAN : r.front().at(column);
  }

  testing::ScratchDirectory dir_;
};

TEST_F(BatchQuantities, AnnualMeanAtTheEquatorAndThePolesHasItsClosedForm) {
  const double e = 0.05;
  // Averaged over time, the inverse square of the distance is 1 / sqrt(1 - e^2) in units of the
  // semi-major axis. With obliquity 0 the equator has a daily mean of so / pi, about 434.5, which
  // this factor raises to about 435.0 W/m2.
  const double root = std::sqrt(1 - e * e);
  // Latitude column first, then the value.
  EXPECT_NEAR(value("0.05,0,77", {"annual", "--latitude", "0"}, 1), so / (pi * root), 1e-9);
  const double obliquity = 23.44 * pi / 180;
  for (const char* pole : {"90", "-90"}) {
    SCOPED_TRACE(pole);
    // A pole receives the sine of the declination while it is positive, and its annual mean
    // depends neither on the perihelion nor on which pole it is. Here it is about 173.0 W/m2.
    EXPECT_NEAR(value("0.05,23.44,77", {"annual", "--latitude", pole}, 1), so * std::sin(obliquity) / (pi * root),
                1e-9);
  }
}

TEST_F(BatchQuantities, AreaWeightedAnnualMeansGiveTheGlobalMean) {
  // These are the centres of 360 bands half a degree wide, so no band is centred on a pole and the
  // whole sphere is covered once.
  const auto bands = rows("0.0167,23.44,102.04", {"annual", "--latitude", "-89.75:89.75:0.5"});
  ASSERT_EQ(bands.size(), 360u);
  double weighted = 0.0, weights = 0.0;
  for (const auto& band : bands) {
    // The area of a narrow band is proportional to the cosine of its latitude. Dividing by the sum
    // of the weights removes the constant factor.
    const double w = std::cos(band[0] * pi / 180);
    weighted += w * band[1];
    weights += w;
  }
  // With the orbit given and no latitude there are no coordinate columns, so the value is column
  // 0.
  const double global = value("0.0167,23.44,102.04", {"annual-global"}, 0);
  // The factor 4 is the ratio of a sphere's surface to its cross-section. The second check is
  // looser because the sum over bands is an approximation of the integral.
  EXPECT_NEAR(global, so / (4 * std::sqrt(1 - 0.0167 * 0.0167)), 1e-9);
  EXPECT_NEAR(weighted / weights, global, 1e-5 * global);
}

TEST_F(BatchQuantities, EnergyBetweenLongitudesDoesNotDependOnThePerihelion) {
  // By Kepler's second law the time spent on a step of longitude grows with the square of the
  // distance, while the sunlight falls with it. The two cancel in the energy, so turning the
  // perihelion from 90 to 270 degrees leaves column 3 unchanged.
  const Arguments summer = {"integrated", "--latitude", "65", "--from", "0", "--to", "180"};
  const auto near_perihelion = rows("0.05,23.44,90", summer).front();
  const auto far_from_it = rows("0.05,23.44,270", summer).front();
  EXPECT_NEAR(near_perihelion[3], far_from_it[3], 1e-9 * far_from_it[3]);  // after from, to, latitude
  // The mean does, through the time the Sun takes over the interval.
  EXPECT_GT(std::fabs(near_perihelion[4] - far_from_it[4]), 10.0);
  // An interval that passes 360 degrees is the sum of its two parts.
  const double across = value("0.05,23.44,90", {"integrated", "--latitude", "65", "--from", "300", "--to", "420"}, 3);
  // The interval from 300 to 420 is split at 360, and its second part, up to 420, is the one from
  // 0 to 60.
  const double before = value("0.05,23.44,90", {"integrated", "--latitude", "65", "--from", "300", "--to", "360"}, 3);
  const double after = value("0.05,23.44,90", {"integrated", "--latitude", "65", "--from", "0", "--to", "60"}, 3);
  EXPECT_NEAR(across, before + after, 1e-9 * across);
}

TEST_F(BatchQuantities, HalfYearsAndThresholdsShareTheYearsEnergy) {
  const std::string orbit = "0.0167,23.44,102.04";
  for (const char* latitude : {"65", "-30", "0", "85"}) {
    SCOPED_TRACE(latitude);
    // The mean in W/m2 times the seconds of the year, divided by 1e9, gives GJ/m2, the unit in
    // which the energies below are compared with it.
    const double annual_energy = value(orbit, {"annual", "--latitude", latitude}, 1) * year_seconds / 1e9;
    const double summer = value(orbit, {"caloric-summer", "--latitude", latitude}, 1);
    const double winter = value(orbit, {"caloric-winter", "--latitude", latitude}, 1);
    // The two caloric half-years divide the year between them, so their energies must add up to
    // the year's, at latitudes with polar night as well.
    EXPECT_NEAR(summer + winter, annual_energy, 1e-9 * annual_energy);
    EXPECT_GE(summer, winter);
    const double half_year = value(orbit, {"integrated", "--latitude", latitude, "--from", "0", "--to", "180"}, 3) +
                             value(orbit, {"integrated", "--latitude", latitude, "--from", "180", "--to", "360"}, 3);
    EXPECT_NEAR(half_year, annual_energy, 1e-9 * annual_energy);
    // The level, the latitude, then the energy and the days.
    const auto every_day = rows(orbit, {"threshold", "--latitude", latitude, "--level", "0"}).front();
    // A level of 0 takes in the whole year. At latitude 85 that includes the polar night, so a day
    // that receives exactly 0 counts as reaching the level, and the days come to the full
    // 365.2422.
    EXPECT_NEAR(every_day[2], annual_energy, 1e-9 * annual_energy);
    EXPECT_NEAR(every_day[3], 365.2422, 1e-9);
    // No daily mean can reach 2000 W/m2 on this orbit: even at perihelion the full beam is about
    // 1365 / (1 - 0.0167)^2 = 1412. Both results are then exactly 0, with no rounding to allow
    // for.
    const auto no_day = rows(orbit, {"threshold", "--latitude", latitude, "--level", "2000"}).front();
    EXPECT_EQ(no_day[2], 0.0);
    EXPECT_EQ(no_day[3], 0.0);
  }
}

// Mean longitude counts time: the plain mean of the program's daily values at mean
// longitudes every tenth of a degree, about a tenth of a day apart, is the annual mean.
TEST_F(BatchQuantities, AnnualMeanIsTheMeanOfTheDailyValuesOverTheYear) {
  const std::string orbit = "0.0167,23.44,102.04";
  for (const char* latitude : {"65", "-80", "10"}) {
    SCOPED_TRACE(latitude);
    // The range stops at 359.9 because 360 is the same point of the year as 0 and would be counted
    // twice.
    const auto days = rows(orbit, {"daily-mean", "--latitude", latitude, "--longitude", "0:359.9:0.1"});
    ASSERT_EQ(days.size(), 3600u);
    double sum = 0.0;
    // Column 2 is the daily value, after the latitude and the longitude.
    for (const auto& day : days) sum += day[2];
    const double annual = value(orbit, {"annual", "--latitude", latitude}, 1);
    EXPECT_NEAR(sum / 3600, annual, 1e-4 * annual);
  }
}

TEST_F(BatchQuantities, DayLengthFromSunriseToSunset) {
  const std::string orbit = "0.0167,23.44,102.04";
  // The longitude varies fastest, so each latitude takes three lines: the March equinox, the June
  // solstice and the December solstice.
  const auto hours = rows(orbit, {"day-length", "--latitude", "0,65,80", "--longitude", "0,90,270"});
  ASSERT_EQ(hours.size(), 9u);
  const double declination = 23.44 * pi / 180;
  // The Sun sets at the hour angle whose cosine is -tan(latitude) * tan(declination). At 65
  // degrees that angle is about 158.4 degrees, which gives a day of about 21.1 hours.
  const double at_65 = 24 / pi * std::acos(-std::tan(65 * pi / 180) * std::tan(declination));
  // The December day at 65 degrees is what the June day leaves of 24 hours. Latitude 80 lies
  // beyond 90 - 23.44 = 66.56 degrees, so its solstices have 24 hours and 0. The formula for the
  // hour angle has no solution there.
  const double expected[] = {12, 12, 12, 12, at_65, 24 - at_65, 12, 24, 0};
  for (std::size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(hours[i][2], expected[i], 1e-9);
  }
}

// Each tolerance, the ends of its range included, holds every year quantity to itself
// against the finest.
TEST_F(BatchQuantities, ToleranceBoundsTheDifferenceFromTheFinestIntegrals) {
  const std::string orbit = "0.0167,23.44,102.04";
  const Arguments quantities[] = {{"annual"},
                                  {"integrated", "--from", "30", "--to", "200"},
                                  {"caloric-summer"},
                                  {"caloric-winter"},
                                  {"threshold", "--level", "300"}};
  for (const Arguments& quantity : quantities) {
    SCOPED_TRACE(quantity.front());
    Arguments finest_arguments = quantity;
    // The finest tolerance the program accepts, 1e-14, serves as the reference. From -90 to 90 in
    // steps of 15 there are 13 latitudes, both poles included.
    finest_arguments.insert(finest_arguments.end(), {"--latitude", "-90:90:15", "--tolerance", "1e-14"});
    const auto finest = rows(orbit, finest_arguments);
    ASSERT_EQ(finest.size(), 13u);
    for (const char* tolerance : {"1e-3", "1e-6", "1e-12"}) {
      SCOPED_TRACE(tolerance);
      Arguments arguments = quantity;
      arguments.insert(arguments.end(), {"--latitude", "-90:90:15", "--tolerance", tolerance});
      const auto coarser = rows(orbit, arguments);
      ASSERT_EQ(coarser.size(), finest.size());
      for (std::size_t i = 0; i < finest.size(); ++i) {
        EXPECT_NEAR(coarser[i][1], finest[i][1], std::stod(tolerance) * std::fabs(finest[i][1])) << finest[i][0];
      }
    }
  }
}

TEST_F(BatchQuantities, SettingsAreRequiredWhereTheyApplyAndRefusedElsewhere) {
  // The tolerances in the refused cases lie on either side of the accepted range, with 0.99e-14
  // just below its lower end. The messages repeat the number as it was typed, so it must be
  // spelled alike in the arguments and in the message.
  const struct {
    Arguments arguments;
    const char* message;
  } cases[] = {
      {{"integrated", "--latitude", "65", "--to", "90"}, "integrated needs --from"},
      {{"threshold", "--latitude", "65"}, "threshold needs --level"},
      {{"annual", "--latitude", "65", "--level", "300"}, "--level does not apply to annual"},
      {{"caloric-summer", "--latitude", "65", "--longitude", "90"}, "--longitude does not apply to caloric-summer"},
      {{"day-length", "--latitude", "65"}, "day-length needs --longitude"},
      {{"day-length", "--latitude", "65", "--longitude", "90", "--tolerance", "1e-6"},
       "--tolerance does not apply to day-length"},
      {{"monthly", "--latitude", "65", "--month", "7", "--tolerance", "1e-6"}, "--tolerance does not apply to monthly"},
      {{"monthly-calendar", "--latitude", "65", "--month", "7", "--tolerance", "1e-6"},
       "--tolerance does not apply to monthly-calendar"},
      {{"annual", "--latitude", "65", "--tolerance", "1e-2"},
       "--tolerance 1e-2: the relative tolerance lies between 1e-14 and 1e-3"},
      {{"threshold", "--latitude", "65", "--level", "300", "--tolerance", "0.99e-14"},
       "--tolerance 0.99e-14: the relative tolerance lies between 1e-14 and 1e-3"},
      {{"caloric-winter", "--latitude", "65", "--tolerance", "-1e-6"},
       "--tolerance -1e-6: the relative tolerance lies between 1e-14 and 1e-3"},
      {{"integrated", "--latitude", "65", "--from", "0", "--to", "90", "--tolerance", "tight"},
       "--tolerance: \"tight\" is not a decimal number"},
  };
  for (const auto& c : cases) {
    Arguments arguments = c.arguments;
    // The orbit is added to each case so that the setting under test, and not a lack of tables in
    // the empty directory, is what the program complains about.
    arguments.insert(arguments.end(), {"--orbit", "0.0167,23.44,102.04"});
    const BatchOutcome outcome = run_batch(dir_.path(), arguments);
    SCOPED_TRACE(c.message);
    // Status 2 marks a command line that was refused, unlike the runs above that warn and still
    // end with 0.
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.error_output.find(c.message), std::string::npos) << outcome.error_output;
  }
}

}  // namespace
}  // namespace kerbonix::e2e
