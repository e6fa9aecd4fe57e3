// Monthly mean insolation: the mean of a constant, the placement of the months around
// the vernal equinox, month numbers outside 1..12, polar night, and integrations on
// several threads at once.
#include "astro/monthly_insolation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "astro/angle_constants.h"
#include "tests/astro/orbit_cases.h"

namespace kerbonix {
namespace {

using testing::radians;

constexpr double so = 1365.0;

MonthlyMean month_at(std::int32_t month, double latitude_deg) {
  return monthly_mean_insolation(testing::recent_orbit(), month, radians(latitude_deg), so);
}

TEST(MonthlyMeanInsolation, ConstantDailyInsolationIsItsOwnMean) {
  for (std::int32_t month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    const MonthlyMean mean = monthly_mean_insolation({0.0, 0.0, 0.0, 0.0}, month, 0.0, so);
    EXPECT_NEAR(mean.value, so / pi, 1e-12);
    EXPECT_TRUE(mean.converged);
  }
}

TEST(MonthlyMeanInsolation, MonthsThreeAndFourMeetAtTheEquinox) {
  // On a circular orbit the equator sees the same Sun either side of the equinox.
  const Orbit circular{0.0, 0.0, radians(23.44), 0.0};
  const double march = monthly_mean_insolation(circular, 3, 0.0, so).value;
  const double april = monthly_mean_insolation(circular, 4, 0.0, so).value;
  const double may = monthly_mean_insolation(circular, 5, 0.0, so).value;
  EXPECT_NEAR(march, april, 1e-6);
  EXPECT_GT(std::fabs(april - may), 1.0);
}

TEST(MonthlyMeanInsolation, MonthNumbersRepeatEveryTwelve) {
  for (std::int32_t month : {1, 3, 7, 12}) {
    SCOPED_TRACE(month);
    const double value = month_at(month, 65).value;
    EXPECT_NEAR(month_at(month + 12, 65).value, value, 1e-12 * value);
    EXPECT_NEAR(month_at(month - 12, 65).value, value, 1e-12 * value);
  }
}

TEST(MonthlyMeanInsolation, PartlyDarkMonthConverges) {
  const MonthlyMean mean = month_at(3, 80);
  EXPECT_GT(mean.value, 0.0);
  EXPECT_TRUE(mean.converged);
}

TEST(MonthlyMeanInsolation, PolarNightMonthsGiveZeroUnconverged) {
  for (std::int32_t month : {11, 12, 1, 2}) {
    SCOPED_TRACE(month);
    const MonthlyMean mean = month_at(month, 80);
    EXPECT_EQ(mean.value, 0.0);
    EXPECT_FALSE(mean.converged);
    EXPECT_TRUE(mean.polar_night);
  }
}

// Many monthly values computed on several threads at once equal, bit for bit, the same
// values computed one after another: the integrations share no state.
TEST(MonthlyMeanInsolation, ThreadsGiveTheValuesOfOneThread) {
  std::vector<double> latitudes;
  for (int latitude = -60; latitude <= 60; latitude += 10) latitudes.push_back(latitude);
  const auto value_of = [&](std::size_t i) {
    return month_at(static_cast<std::int32_t>(i % 12) + 1, latitudes[i / 12]).value;
  };
  const std::size_t count = latitudes.size() * 12;
  std::vector<double> sequential(count);
  for (std::size_t i = 0; i < count; ++i) sequential[i] = value_of(i);

  constexpr std::size_t thread_count = 4;
  std::vector<double> parallel(count);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < thread_count; ++t) {
    threads.emplace_back([&, t] {
      for (std::size_t i = t; i < count; i += thread_count) parallel[i] = value_of(i);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(parallel[i]), std::bit_cast<std::uint64_t>(sequential[i]));
  }
}

}  // namespace
}  // namespace kerbonix
