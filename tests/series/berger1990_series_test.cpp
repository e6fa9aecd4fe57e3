// The Berger and Loutre (1991) series of data/berger1990 against the values its
// authors published (the table of the README beside BER90.IN: e to 5 decimals, the
// perihelion longitude ϖ to 2 and the obliquity to 3), and bounds at every thousand
// years of their span that a coefficient of the wrong sign or unit breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "series/orbital_series.h"
#include "series/series_coefficients.h"
#include "tests/support/quoted_value.h"

namespace kerbonix {
namespace {

using testing::expect_rounds_to;
using testing::Quoted;

constexpr int first_kyr = -5000;
constexpr int last_kyr = 1000;

class Berger1990Series : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const OrbitalSeries series(read_series_coefficients(KERBONIX_DATA_DIRECTORY "/berger1990"));
    orbits_.clear();
    for (int kyr = first_kyr; kyr <= last_kyr; ++kyr) orbits_.push_back(series.at(1000.0 * kyr));
  }
  static const OrbitAtTime& orbit_at_kyr(int kyr) { return orbits_.at(static_cast<std::size_t>(kyr - first_kyr)); }

  static inline std::vector<OrbitAtTime> orbits_;
};

struct PublishedOrbit {
  int age_kyr;  // before 1950
  Quoted eccentricity;
  Quoted perihelion_deg;  // ϖ from the moving equinox
  Quoted obliquity_deg;
};

TEST_F(Berger1990Series, GivesThePublishedValues) {
  const PublishedOrbit published[] = {
      {0, {0.01724, 5}, {101.37, 2}, {23.446, 3}},    {10, {0.01997, 5}, {293.86, 2}, {24.229, 3}},
      {100, {0.03991, 5}, {358.73, 2}, {23.719, 3}},  {1000, {0.03576, 5}, {302.46, 2}, {23.778, 3}},
      {3000, {0.02589, 5}, {214.62, 2}, {23.767, 3}},
  };
  for (const PublishedOrbit& value : published) {
    SCOPED_TRACE(::testing::Message() << value.age_kyr << " ka");
    const OrbitAtTime& orbit = orbit_at_kyr(-value.age_kyr);
    expect_rounds_to(eccentricity(orbit), value.eccentricity, "e");
    expect_rounds_to(perihelion_from_moving_equinox_deg(orbit), value.perihelion_deg, "perihelion");
    expect_rounds_to(orbit.obliquity_deg, value.obliquity_deg, "obliquity");
  }
}

// The Earth's eccentricity stays below 0.07 and its obliquity between 22° and 25° over
// these millions of years; an amplitude read in the wrong unit leaves either range.
TEST_F(Berger1990Series, StaysWithinTheKnownRangesAtEveryThousandYears) {
  for (int kyr = first_kyr; kyr <= last_kyr; ++kyr) {
    const OrbitAtTime& orbit = orbit_at_kyr(kyr);
    ASSERT_GE(eccentricity(orbit), 0.0) << kyr << " kyr";
    ASSERT_LT(eccentricity(orbit), 0.07) << kyr << " kyr";
    ASSERT_GT(orbit.obliquity_deg, 22.0) << kyr << " kyr";
    ASSERT_LT(orbit.obliquity_deg, 25.0) << kyr << " kyr";
  }
}

// The general precession advances by about 50.4″ a year (luni-solar less planetary
// precession), its periodic terms swinging it by at most a few degrees: the slope of a
// least-squares line through any 100,000 years of it stays near that rate. A rate read
// in the wrong unit, or a periodic term of ten times its size, leaves the range.
TEST_F(Berger1990Series, PrecessionAdvancesAtTheKnownMeanRate) {
  constexpr int window_kyr = 100;
  double lowest = 1e9;
  double highest = -1e9;
  for (int start = first_kyr; start + window_kyr <= last_kyr; start += window_kyr) {
    double sum_x = 0.0, sum_y = 0.0, sum_xx = 0.0, sum_xy = 0.0;
    for (int kyr = start; kyr <= start + window_kyr; ++kyr) {
      const double x = 1000.0 * (kyr - start);                     // years
      const double y = 3600.0 * orbit_at_kyr(kyr).precession_deg;  // arcsec
      sum_x += x, sum_y += y, sum_xx += x * x, sum_xy += x * y;
    }
    const double n = window_kyr + 1;
    const double slope = (n * sum_xy - sum_x * sum_y) / (n * sum_xx - sum_x * sum_x);
    lowest = std::min(lowest, slope);
    highest = std::max(highest, slope);
  }
  EXPECT_GT(lowest, 50.2);
  EXPECT_LT(highest, 50.6);
}

}  // namespace
}  // namespace kerbonix
