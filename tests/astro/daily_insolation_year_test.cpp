// The parts of a year at or above a level end where the daily insolation, sampled every
// 2e-5 rad of true longitude, crosses the level: at ordinary latitudes and levels, and at
// 14.532 degrees north, where a minimum and a maximum 1.7 degrees apart lie between two
// of the days 5 degrees apart that the turning points are sought from.
#include "astro/daily_insolation_year.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/angle_constants.h"
#include "tests/astro/orbit_cases.h"
#include "tests/astro/year_energy.h"

namespace kerbonix {
namespace {

using testing::radians;
using testing::so;

constexpr double step = 2e-5;

// Where value - level changes sign between two samples, and at 0 and 2 pi where the
// insolation is at or above it.
std::vector<double> sampled_ends(const DailyInsolationYear& year, double level) {
  std::vector<double> ends;
  const int count = static_cast<int>(2 * pi / step);
  bool above = year.at(0.0).value >= level;
  if (above) ends.push_back(0.0);
  for (int k = 1; k <= count; ++k) {
    const double lambda = k == count ? 2 * pi : k * step;
    const bool now_above = year.at(lambda).value >= level;
    if (now_above != above) ends.push_back(lambda - 0.5 * step);
    above = now_above;
  }
  if (above) ends.push_back(2 * pi);
  return ends;
}

void expect_parts_at_sampled_ends(const DailyInsolationYear& year, double level) {
  std::vector<double> computed;
  for (const LongitudeInterval& part : year.at_or_above(level)) {
    computed.push_back(part.from);
    computed.push_back(part.to);
  }
  const std::vector<double> sampled = sampled_ends(year, level);
  ASSERT_EQ(computed.size(), sampled.size());
  for (std::size_t i = 0; i < sampled.size(); ++i) EXPECT_NEAR(computed[i], sampled[i], step) << i;
}

TEST(DailyInsolationYear, PartsEndWhereTheSampledInsolationCrossesTheLevel) {
  const SunOrbit recent = sun_orbit(testing::recent_orbit());
  YearIntegrals integrals(recent, so);
  const struct {
    double latitude;
    double level;
  } cases[] = {{65.0, 300.0}, {-40.0, 250.0}, {0.0, 420.0}, {80.0, 1.0}, {-90.0, 400.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.latitude);
    expect_parts_at_sampled_ends(DailyInsolationYear(integrals, radians(c.latitude)), c.level);
  }
}

TEST(DailyInsolationYear, TwoTurningPointsBetweenTwoSharedDays) {
  const SunOrbit sun{0.0167, radians(282.9), radians(23.44)};
  YearIntegrals integrals(sun, so);
  const DailyInsolationYear year(integrals, radians(14.532));
  // The minimum near 110.1 degrees and the maximum near 111.7, from samples 1e-6 apart.
  double least = year.at(radians(109.0)).value;
  double lambda_least = radians(109.0);
  for (double lambda = radians(109.0); lambda < radians(111.0); lambda += 1e-6) {
    if (year.at(lambda).value < least) {
      least = year.at(lambda).value;
      lambda_least = lambda;
    }
  }
  double most = least;
  for (double lambda = lambda_least; lambda < radians(113.0); lambda += 1e-6)
    most = std::fmax(most, year.at(lambda).value);
  ASSERT_GT(most, least);
  expect_parts_at_sampled_ends(year, 0.5 * (least + most));
}

}  // namespace
}  // namespace kerbonix
