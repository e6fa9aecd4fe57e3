/*
 * Drives the C interface as a caller would: make a source from one orbit, the tables or a series,
 * ask it for orbits or quantities, check the status, and free the source. Results go into arrays
 * the caller owns, whose sizes follow from the counts passed. A refused call returns a status and
 * leaves its text in kerbonix_last_error(); a later call replaces that text, so it is checked
 * before the next one. Expected values come from closed formulas, from rounded figures, or from a
 * second call that must agree exactly.
 */
#include "kerbonix/kerbonix.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

// A std::string, so that paths can be built with +; the temporary lives until the call given its
// c_str() returns.
const std::string data = KERBONIX_DATA_DIRECTORY;

struct Orbit {
  double eccentricity, obliquity, perihelion, climatic, general;
};

// Asks for one date, so each double of out serves as an array of length 1. The pointers go in the
// order of the struct's fields; all are doubles, so a swap would still compile.
int orbit_at(const kerbonix_source* source, const double* date, Orbit& out) {
  return kerbonix_orbit(source, 1, date, &out.eccentricity, &out.obliquity, &out.perihelion, &out.climatic,
                        &out.general);
}

TEST(CApi, ASingleOrbitGivesBackItsElementsWhateverTheDates) {
  kerbonix_source* source = nullptr;
  ASSERT_EQ(kerbonix_orbit_source(0.018994, 22.949, 114.42, &source), KERBONIX_OK);
  Orbit orbit{};
  // A single orbit does not depend on the date, so a null dates array is accepted; the series
  // source further down refuses it.
  ASSERT_EQ(orbit_at(source, nullptr, orbit), KERBONIX_OK);
  EXPECT_EQ(orbit.eccentricity, 0.018994);
  EXPECT_EQ(orbit.obliquity, 22.949);
  EXPECT_NEAR(orbit.perihelion, 114.42, 1e-12);
  // The climatic precession e sin(perihelion) of the elements given.
  EXPECT_NEAR(orbit.climatic, 0.018994 * std::sin(114.42 * 3.141592653589793 / 180.0), 1e-16);
  EXPECT_EQ(kerbonix_solar_constant(source), 1365.0);
  EXPECT_STREQ(kerbonix_source_description(source), "the orbit given: 0.018994,22.949,114.42");
  kerbonix_free_source(source);
  // Freeing a null pointer is allowed, as with free().
  kerbonix_free_source(nullptr);
}

TEST(CApi, TablesGiveNaNWhereTheyHoldNoLine) {
  kerbonix_source* tables = nullptr;
  ASSERT_EQ(kerbonix_table_source((data + "/default/Kerbonix.par").c_str(), 0, &tables), KERBONIX_OK);
  const std::vector<double> dates{0.0, -0.5};
  // Five fields of two dates, one field after another: field f has date 0 at 2f and date -0.5 at
  // 2f + 1.
  std::vector<double> fields(10);
  ASSERT_EQ(kerbonix_orbit(tables, 2, dates.data(), &fields[0], &fields[2], &fields[4], &fields[6], &fields[8]),
            KERBONIX_OK);
  // 1950's eccentricity of the bundled tables, rounded to 32 bits as they are read.
  EXPECT_NEAR(fields[0], 0.016724, 1e-6);
  for (int f = 0; f < 5; ++f) EXPECT_TRUE(std::isnan(fields[2 * f + 1])) << f;
  kerbonix_free_source(tables);
}

TEST(CApi, FailuresReturnTheirStatusAndTheirText) {
  kerbonix_source* source = nullptr;
  const std::string missing = data + "/no-such.par";
  EXPECT_EQ(kerbonix_table_source(missing.c_str(), 0, &source), KERBONIX_NO_SUCH_FILE);
  EXPECT_EQ(kerbonix_last_error(), missing + ": no such file; check --par");
  // A failed call leaves the pointer null, so there is nothing to free.
  EXPECT_EQ(source, nullptr);
  // Another status than for a missing file: elements-neg.dat is named here but does not serve as a
  // parameter file.
  EXPECT_EQ(kerbonix_table_source((data + "/default/elements-neg.dat").c_str(), 0, &source), KERBONIX_FILE_ERROR);
  EXPECT_EQ(kerbonix_orbit_source(1.0, 23.0, 100.0, &source), KERBONIX_BAD_ARGUMENT);
  EXPECT_STREQ(kerbonix_last_error(), "the eccentricity 1 is not in [0, 1)");
  EXPECT_EQ(kerbonix_table_source(nullptr, 0, &source), KERBONIX_BAD_ARGUMENT);
  EXPECT_EQ(kerbonix_orbit_source(0.0, 23.0, 100.0, nullptr), KERBONIX_BAD_ARGUMENT);
  EXPECT_STREQ(kerbonix_last_error(), "the source pointer is a null pointer");

  ASSERT_EQ(kerbonix_series_source("berger1978", (data + "/berger1978").c_str(), &source), KERBONIX_OK);
  // A call that succeeds clears the text of the failure before it.
  EXPECT_STREQ(kerbonix_last_error(), "");
  Orbit orbit{};
  EXPECT_EQ(orbit_at(source, nullptr, orbit), KERBONIX_BAD_ARGUMENT);
  EXPECT_STREQ(kerbonix_last_error(), "the dates array is a null pointer");
  kerbonix_free_source(source);
}

// On a circular orbit: S/pi at the equator at the equinox, S/pi cos(obliquity) there at
// the June solstice, S sin(obliquity) at the North Pole then, nothing at the South Pole.
TEST(CApi, TheDailyInsolationOfACircularOrbitElementByElementAndOnAGrid) {
  kerbonix_source* circular = nullptr;
  ASSERT_EQ(kerbonix_orbit_source(0.0, 23.44, 0.0, &circular), KERBONIX_OK);
  const double pi = 3.141592653589793, so = 1365.0, obliquity = 23.44 * pi / 180;
  const double latitudes[] = {0.0, 0.0, 90.0, -90.0};
  const double longitudes[] = {0.0, 90.0, 90.0, 90.0};
  // With 1365 and 23.44 degrees these are about 434.49, 398.64, 542.98 and 0.
  const double expected[] = {so / pi, so / pi * std::cos(obliquity), so * std::sin(obliquity), 0.0};
  double values[4];
  const double* const points[] = {latitudes, longitudes};
  // Dates and settings are null and the solar constant is 0: the source's own 1365 is used, as the
  // expected values show.
  ASSERT_EQ(kerbonix_quantity(circular, "daily-true", 4, nullptr, points, nullptr, 0.0, values), KERBONIX_OK);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(values[i], expected[i], 1e-12) << i;

  const double grid_latitudes[] = {0.0, 90.0, -90.0};
  const double grid_longitudes[] = {0.0, 90.0};
  // Three latitudes by two longitudes, the last axis running fastest: value (i, j) is at 2i + j.
  // So grid[3] is 90 north and grid[5] 90 south, both at longitude 90.
  double grid[6];
  const std::size_t counts[] = {3, 2};
  const double* const grid_axes[] = {grid_latitudes, grid_longitudes};
  ASSERT_EQ(kerbonix_quantity_grid(circular, "daily-true", 0.0, counts, grid_axes, nullptr, 1361.0, grid), KERBONIX_OK);
  EXPECT_NEAR(grid[0], 1361.0 / pi, 1e-12);
  EXPECT_NEAR(grid[3], 1361.0 * std::sin(obliquity), 1e-12);
  EXPECT_NEAR(grid[5], 0.0, 1e-12);
  // The grid's values are the element-wise ones, to the bit.
  const double first[] = {90.0, -90.0}, second[] = {90.0, 90.0};
  double pair[2];
  const double* const pair_axes[] = {first, second};
  ASSERT_EQ(kerbonix_quantity(circular, "daily-true", 2, nullptr, pair_axes, nullptr, 1361.0, pair), KERBONIX_OK);
  EXPECT_EQ(pair[0], grid[3]);
  EXPECT_EQ(pair[1], grid[5]);
  kerbonix_free_source(circular);
}

TEST(CApi, QuantitiesTellTheirShapeAndRefuseWhatTheBatchProgramRefuses) {
  // 9 is none of the expected counts, so a count left unwritten shows.
  std::size_t axes = 9, settings = 9, fields = 9;
  // The level, then the tolerance of the integrals over the year.
  ASSERT_EQ(kerbonix_quantity_shape("threshold", &axes, &settings, &fields), KERBONIX_OK);
  EXPECT_EQ(axes, 1u);
  EXPECT_EQ(settings, 2u);
  EXPECT_EQ(fields, 2u);
  ASSERT_EQ(kerbonix_quantity_shape("daily-calendar", nullptr, &settings, nullptr), KERBONIX_OK);
  EXPECT_EQ(settings, 3u);
  EXPECT_EQ(kerbonix_quantity_shape("no-such", nullptr, nullptr, nullptr), KERBONIX_BAD_ARGUMENT);
  EXPECT_STREQ(kerbonix_last_error(), "unknown quantity \"no-such\"");

  kerbonix_source* circular = nullptr;
  ASSERT_EQ(kerbonix_orbit_source(0.0, 23.44, 0.0, &circular), KERBONIX_OK);
  // A month is passed as a double like the other axes, so it can hold a fraction, and 1.5 must be
  // refused.
  const double latitude = 65.0, month = 1.5;
  double values[3];
  const double* const monthly[] = {&latitude, &month};
  EXPECT_EQ(kerbonix_quantity(circular, "monthly", 1, nullptr, monthly, nullptr, 0.0, values), KERBONIX_BAD_ARGUMENT);
  EXPECT_STREQ(kerbonix_last_error(), "month 1.5 is not a whole number");
  const double* const at_latitude[] = {&latitude};
  // threshold has a level to be told, so null settings are refused, where daily-true accepts them.
  EXPECT_EQ(kerbonix_quantity(circular, "threshold", 1, nullptr, at_latitude, nullptr, 0.0, values),
            KERBONIX_BAD_ARGUMENT);
  EXPECT_EQ(kerbonix_quantity_grid(circular, "annual", 0.0, nullptr, at_latitude, nullptr, 0.0, values),
            KERBONIX_BAD_ARGUMENT);
  // A calendar by its number; the year's length and the equinox by their defaults.
  const double day = 1.0, calendar[] = {KERBONIX_CALENDAR_360_DAY, std::nan(""), std::nan("")};
  const double* const on_day[] = {&day};
  EXPECT_EQ(kerbonix_quantity(circular, "true-longitude", 1, nullptr, on_day, calendar, 0.0, values), KERBONIX_OK);
  // 7 is the number of no calendar.
  const double no_calendar[] = {7.0, std::nan(""), std::nan("")};
  EXPECT_EQ(kerbonix_quantity(circular, "true-longitude", 1, nullptr, on_day, no_calendar, 0.0, values),
            KERBONIX_BAD_ARGUMENT);
  // The forms of a name by their own names; instants of UTC as seconds since 2000.
  double seconds = 0;
  ASSERT_EQ(kerbonix_utc_seconds("2000-01-02T00:00:01Z", &seconds), KERBONIX_OK);
  EXPECT_EQ(seconds, 86401.0);
  EXPECT_EQ(kerbonix_utc_seconds("2000-13-01T00:00Z", &seconds), KERBONIX_BAD_ARGUMENT);
  // The name with underscores is known too, beside those with hyphens.
  ASSERT_EQ(kerbonix_quantity_shape("instant_at_utc", &axes, nullptr, nullptr), KERBONIX_OK);
  EXPECT_EQ(axes, 3u);
  kerbonix_free_source(circular);
}

// The tolerance of the year quantities is their last setting: NaN takes 1e-12, a value
// out of 1e-14 to 1e-3 is refused with the batch program's message.
TEST(CApi, AYearQuantityTakesTheToleranceOfItsIntegralsAsItsLastSetting) {
  kerbonix_source* circular = nullptr;
  ASSERT_EQ(kerbonix_orbit_source(0.0167, 23.44, 102.04, &circular), KERBONIX_OK);
  const double latitude = 65.0;
  const double* const at_latitude[] = {&latitude};
  const double finest[] = {300.0, 1e-12}, coarse[] = {300.0, 1e-3}, by_default[] = {300.0, std::nan("")};
  double fine_values[2], coarse_values[2], default_values[2];
  ASSERT_EQ(kerbonix_quantity(circular, "threshold", 1, nullptr, at_latitude, finest, 0.0, fine_values), KERBONIX_OK);
  ASSERT_EQ(kerbonix_quantity(circular, "threshold", 1, nullptr, at_latitude, coarse, 0.0, coarse_values), KERBONIX_OK);
  ASSERT_EQ(kerbonix_quantity(circular, "threshold", 1, nullptr, at_latitude, by_default, 0.0, default_values),
            KERBONIX_OK);
  EXPECT_EQ(default_values[0], fine_values[0]);
  // The coarse result must differ, or the setting would not have reached the integral, yet stay
  // within its relative tolerance of 1e-3.
  EXPECT_NE(coarse_values[0], fine_values[0]);
  EXPECT_NEAR(coarse_values[0], fine_values[0], 1e-3 * fine_values[0]);
  const std::size_t one[] = {1};
  // 0 does not stand for the default here, as it does for the solar constant.
  for (double refused : {1e-2, 0.0, HUGE_VAL}) {
    const double settings[] = {300.0, refused};
    EXPECT_EQ(kerbonix_quantity_grid(circular, "threshold", 0.0, one, at_latitude, settings, 0.0, coarse_values),
              KERBONIX_BAD_ARGUMENT);
    // Just the fixed part is searched for, since the refused number stands before it in the
    // message.
    EXPECT_NE(std::string(kerbonix_last_error()).find(": the relative tolerance lies between"), std::string::npos);
  }
  const double tight[] = {1e-15};
  EXPECT_EQ(kerbonix_quantity(circular, "annual", 1, nullptr, at_latitude, tight, 0.0, coarse_values),
            KERBONIX_BAD_ARGUMENT);
  EXPECT_STREQ(kerbonix_last_error(), "--tolerance 1e-15: the relative tolerance lies between 1e-14 and 1e-3");
  kerbonix_free_source(circular);
}

TEST(CApi, TheLastErrorBelongsToTheThread) {
  kerbonix_source* source = nullptr;
  ASSERT_EQ(kerbonix_orbit_source(2.0, 0.0, 0.0, &source), KERBONIX_BAD_ARGUMENT);
  std::string other = "unset";
  // The text is copied inside the thread, as a pointer to a thread's own text may not outlive it.
  // join() comes before other is read.
  std::thread([&] { other = kerbonix_last_error(); }).join();
  EXPECT_EQ(other, "");
  EXPECT_STREQ(kerbonix_last_error(), "the eccentricity 2 is not in [0, 1)");
}

TEST(CApi, TheLibraryLeavesTheSignalsAsTheyWere) {
  kerbonix_source* series = nullptr;
  ASSERT_EQ(kerbonix_series_source("berger1990", (data + "/berger1990").c_str(), &series), KERBONIX_OK);
  const double date = -21.0, latitude = 65.0, longitude = 90.0;
  const double* const axes[] = {&latitude, &longitude};
  double value = 0;
  ASSERT_EQ(kerbonix_quantity(series, "daily-true", 1, &date, axes, nullptr, 0.0, &value), KERBONIX_OK);
  kerbonix_free_source(series);
  // The source has been made, used and freed by now, so a handler left installed would show.
  // SIG_DFL is expected, so the test must itself start with default signals, not for example under
  // nohup, which ignores SIGHUP.
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) {
    struct sigaction action {};
    // With a null new action, sigaction reads the current one and changes nothing.
    ASSERT_EQ(sigaction(signal_number, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << signal_number;
  }
}

TEST(CApi, VersionIsTheProjects) { EXPECT_STREQ(kerbonix_version(), KERBONIX_EXPECTED_VERSION); }

}  // namespace
