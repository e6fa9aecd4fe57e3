// The values of a chunk are the core's own values for each date and place, to the bit:
// the menu programs' latitude in radians, the orbit of the date, the solar constant.
#include "batch/point_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/annual_insolation.h"
#include "astro/daily_insolation.h"
#include "astro/monthly_insolation.h"
#include "series/orbital_series.h"
#include "series/series_coefficients.h"
#include "tests/support/scratch_directory.h"

namespace kerbonix::batch {
namespace {

constexpr double so = 1365.0;

// Two dates the tables hold (0 and -1) and one they do not (-0.5).
class PointValuesTest : public ::testing::Test {
 protected:
  // A row of "en" holds the date in kyr, e·cos and e·sin of the perihelion angle and two zeros; a
  // row of "pn" holds the date, the obliquity and the general precession in radians. There is no
  // row for -0.5, so that date has no orbit.
  void SetUp() override {
    dir_.write("en", "0 -0.0030891143771768176 0.016436158530627663 0 0\n-1 -0.0022334 0.01697 0 0\n");
    dir_.write("pn", "0 0.409214631315809 0.024342042431897044\n-1 0.41147324261019 -0.2188339982753419\n");
    const TableNames names{(dir_ / "en").string(), (dir_ / "pn").string(), "", ""};
    orbits_.emplace(TableOrbits{load_tables(names, true, false), false}, "test tables");
    grid_.time.values = {0.0, -0.5, -1.0};
  }

  // All values of the grid, in one chunk per point to exercise the chunk offsets too.
  std::vector<double> values_of(Quantity quantity, std::size_t target = 1) const {
    const PointValues values(quantity_row(quantity), {}, grid_, *orbits_, so);
    const ChunkPlan plan(grid_.extents(), target);
    std::vector<double> all;
    for (std::size_t i = 0; i < plan.chunk_count(); ++i) {
      const Chunk chunk = plan.chunk(i);
      std::vector<double> out(chunk.point_count() * values.field_count());
      values.compute(chunk, out.data());
      all.insert(all.end(), out.begin(), out.end());
    }
    return all;
  }

  // Dereferences without a check, so call it for the tabulated dates 0 and -1 and not for -0.5.
  Orbit orbit_at(double date) const { return *orbits_->orbit_at(date); }

  testing::ScratchDirectory dir_;
  // Optional because the source can be built only after SetUp has written the tables it loads.
  std::optional<OrbitSource> orbits_;
  Grid grid_;
};

TEST_F(PointValuesTest, DailyValuesAreTheCoresAtEveryPoint) {
  const double latitudes[] = {-90, -23.5, 0, 65, 100};
  const double longitudes[] = {0, 90, 271.5, -30};
  grid_.places = {{GridAxis::latitude, {std::begin(latitudes), std::end(latitudes)}},
                  {GridAxis::true_longitude, {std::begin(longitudes), std::end(longitudes)}}};
  const std::vector<double> daily_true = values_of(Quantity::daily_true);
  grid_.places[1].kind = GridAxis::mean_longitude;
  const std::vector<double> daily_mean = values_of(Quantity::daily_mean, 7);
  std::size_t p = 0;
  for (double date : {0.0, -0.5, -1.0}) {
    for (double latitude : latitudes) {
      for (double longitude : longitudes) {
        SCOPED_TRACE(::testing::Message() << date << " " << latitude << " " << longitude);
        if (date == -0.5) {
          EXPECT_TRUE(std::isnan(daily_true[p]));
          EXPECT_TRUE(std::isnan(daily_mean[p]));
        } else {
          const double phi = latitude * 3.141592653589793 / 180.0;
          // The core's value, but one that rounding leaves below 0 (at 90 degrees south) is 0.
          EXPECT_EQ(daily_true[p], std::fmax(daily_insolation_true(orbit_at(date), longitude, phi, so), 0.0));
          EXPECT_EQ(daily_mean[p], std::fmax(daily_insolation_mean(orbit_at(date), longitude, phi, so), 0.0));
        }
        ++p;
      }
    }
  }
}

TEST_F(PointValuesTest, MonthlyValuesAndTheirUnconvergedCount) {
  grid_.places = {{GridAxis::latitude, {65, 89.5}}, {GridAxis::month, {7, 12}}};
  const PointValues values(quantity_row(Quantity::monthly), {}, grid_, *orbits_, so);
  const ChunkPlan plan(grid_.extents(), 1000);
  std::vector<double> out(12);
  const ValueNotes notes = values.compute(plan.chunk(0), out.data());
  std::uint64_t expected_unconverged = 0;
  std::size_t p = 0;
  for (double date : {0.0, -0.5, -1.0}) {
    for (double latitude : {65.0, 89.5}) {
      for (int month : {7, 12}) {
        if (date == -0.5) {
          EXPECT_TRUE(std::isnan(out[p++]));
          continue;
        }
        const MonthlyMean mean =
            monthly_mean_insolation(orbit_at(date), month, latitude * 3.141592653589793 / 180.0, so);
        if (!mean.converged && !mean.polar_night && mean.value > 0.0) ++expected_unconverged;
        EXPECT_EQ(out[p++], mean.value);
      }
    }
  }
  EXPECT_EQ(notes.unconverged, expected_unconverged);
  EXPECT_EQ(notes.without_orbit, 4u);  // the four places of the date -0.5
  EXPECT_EQ(notes.first_date_without_orbit, 1u);
}

TEST_F(PointValuesTest, AnnualAndOrbitalValuesPerDate) {
  const std::vector<double> annual = values_of(Quantity::annual_global);
  ASSERT_EQ(annual.size(), 3u);
  EXPECT_EQ(annual[0], annual_mean_insolation(orbit_at(0.0), so));
  EXPECT_TRUE(std::isnan(annual[1]));

  // The fixture's line of date 0 holds the bundled tables' orbit of 1950, whose published
  // values are e 0.016724, obliquity 23.446 degrees, perihelion 102.04 degrees; its
  // precession, 0.024342042431897044 rad, is 1.3947 degrees.
  const std::vector<double> orbit = values_of(Quantity::orbit, 3);  // five fields of three dates
  ASSERT_EQ(orbit.size(), 15u);
  EXPECT_NEAR(orbit[0], 0.016724, 5e-7);  // eccentricity
  EXPECT_NEAR(orbit[3], 23.446, 5e-4);    // obliquity
  EXPECT_NEAR(orbit[6], 102.04, 5e-3);    // longitude of perihelion
  EXPECT_NEAR(orbit[9], orbit[0] * std::sin(orbit[6] * 3.141592653589793 / 180), 1e-12);
  EXPECT_NEAR(orbit[12], 1.3947, 5e-5);  // general precession, degrees
  EXPECT_LT(orbit[14], 0.0);             // -1 kyr: not reduced
  for (int f = 0; f < 5; ++f) EXPECT_TRUE(std::isnan(orbit[3 * f + 1]));
}

// The series at the date's decimal in years: 1.005 thousand years is 1005 years, where
// 1.005 * 1000 in doubles is 1004.9999999999999.
TEST(OrbitSourceSeries, EvaluatesTheSeriesAtTheYearsOfTheDatesDecimal) {
  const SeriesCoefficients coefficients = read_series_coefficients(KERBONIX_DATA_DIRECTORY "/berger1978");
  const OrbitSource source(SeriesOrbits{OrbitalSeries(coefficients)}, "series");
  const struct {
    double date_kyr;
    double years;
  } dates[] = {{-1.0, -1000.0}, {1.005, 1005.0}, {-0.3, -300.0}, {-21.0, -21000.0}};
  for (const auto& date : dates) {
    SCOPED_TRACE(date.date_kyr);
    const Orbit orbit = *source.orbit_at(date.date_kyr);
    const Orbit expected = orbit_of(evaluate_orbit(coefficients, date.years));
    EXPECT_EQ(orbit.ecc_cos_peri, expected.ecc_cos_peri);
    EXPECT_EQ(orbit.ecc_sin_peri, expected.ecc_sin_peri);
    EXPECT_EQ(orbit.obliquity, expected.obliquity);
    EXPECT_EQ(orbit.precession, expected.precession);
  }
}

}  // namespace
}  // namespace kerbonix::batch
