// The polar-night shortcut of the monthly mean: across the edge of polar night, for
// several orbits and every month, it gives what the full integration gives to the bit,
// and it answers without the evaluations.
#include "astro/polar_night_month.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

#include "astro/angle_constants.h"
#include "astro/monthly_insolation.h"
#include "tests/astro/orbit_cases.h"

namespace kerbonix {
namespace {

using testing::orbit_with_sun_perihelion;
using testing::radians;

constexpr double so = 1365.0;

struct OrbitCase {
  const char* name;
  Orbit orbit;
};

// The present orbit, a very eccentric and a very oblique one, and one so eccentric
// that the true longitude no longer grows steadily with the mean longitude.
const OrbitCase orbit_cases[] = {
    {"recent", testing::recent_orbit()},
    {"eccentric", orbit_with_sun_perihelion(0.06, 10.0, 22.0)},
    {"oblique", orbit_with_sun_perihelion(0.03, 200.0, 40.0)},
    {"extreme", orbit_with_sun_perihelion(0.4, 100.0, 25.0)},
};

struct Place {
  const Orbit* orbit;
  std::int32_t month;
  double latitude;
};

// Both means of each place, the shortcut's and the integration's, compared in full.
void expect_same_means(const std::vector<Place>& places) {
  std::vector<MonthlyMean> shortcut(places.size());
  std::vector<MonthlyMean> integrated(places.size());
  const unsigned thread_count = 6;
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < thread_count; ++t) {
    threads.emplace_back([&, t] {
      for (std::size_t i = t; i < places.size(); i += thread_count) {
        const Place& p = places[i];
        shortcut[i] = monthly_mean_insolation(*p.orbit, p.month, p.latitude, so);
        integrated[i] = integrated_monthly_mean_insolation(*p.orbit, p.month, p.latitude, so);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "month " << places[i].month << " latitude " << places[i].latitude);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(shortcut[i].value), std::bit_cast<std::uint64_t>(integrated[i].value));
    EXPECT_EQ(shortcut[i].converged, integrated[i].converged);
    EXPECT_EQ(shortcut[i].equal_abscissae, integrated[i].equal_abscissae);
    EXPECT_FALSE(integrated[i].polar_night);
  }
}

bool proven(const Orbit& orbit, std::int32_t month, double latitude) {
  const SunOrbit sun = sun_orbit(orbit);
  const MonthInterval interval = month_interval(sun, month);
  return month_proven_in_polar_night(sun, interval.start, interval.end, latitude);
}

// The latitude nearest the equator from which the shortcut holds up to the pole of
// that sign, found by bisection, and its neighbour towards the equator.
double first_proven_latitude(const Orbit& orbit, std::int32_t month, double pole) {
  double outside = 0.0;
  double inside = pole;
  while (true) {
    const double middle = 0.5 * (outside + inside);
    if (middle == outside || middle == inside) return inside;
    (proven(orbit, month, middle) ? inside : outside) = middle;
  }
}

TEST(PolarNightMonth, SweepAcrossTheEdgeGivesTheIntegratedMeans) {
  std::vector<Place> places;
  int proven_count = 0;
  for (const OrbitCase& c : orbit_cases) {
    for (std::int32_t month = 1; month <= 12; ++month) {
      for (double latitude = 60.0; latitude <= 90.0; latitude += 3.0) {
        for (double sign : {1.0, -1.0}) {
          places.push_back({&c.orbit, month, radians(sign * latitude)});
          proven_count += proven(c.orbit, month, radians(sign * latitude));
        }
      }
    }
  }
  EXPECT_GT(proven_count, 50);
  expect_same_means(places);
}

// The tightest places: the first latitude the shortcut takes, its neighbour that it
// leaves to the integration, and 1e-6 radians further towards the equator.
TEST(PolarNightMonth, EdgeOfTheShortcutGivesTheIntegratedMeans) {
  std::vector<Place> places;
  for (const OrbitCase& c : orbit_cases) {
    for (std::int32_t month = 1; month <= 12; ++month) {
      for (double pole : {half_pi, -half_pi}) {
        if (!proven(c.orbit, month, pole)) continue;
        const double first = first_proven_latitude(c.orbit, month, pole);
        const double outside = std::nextafter(first, 0.0);
        EXPECT_FALSE(proven(c.orbit, month, outside));
        places.push_back({&c.orbit, month, first});
        places.push_back({&c.orbit, month, outside});
        places.push_back({&c.orbit, month, first - std::copysign(1e-6, pole)});
      }
    }
  }
  EXPECT_GT(places.size(), 60u);
  expect_same_means(places);
}

// On the present orbit the dark latitudes that the shortcut leaves to the integration
// are less than 1e-8 radians wide: there the Sun already shows.
TEST(PolarNightMonth, ShortcutReachesCloseToTheEdge) {
  const Orbit orbit = testing::recent_orbit();
  for (std::int32_t month : {11, 12, 1}) {
    SCOPED_TRACE(month);
    const double first = first_proven_latitude(orbit, month, half_pi);
    const MonthlyMean just_outside = integrated_monthly_mean_insolation(orbit, month, first - 1e-8, so);
    EXPECT_GT(just_outside.value, 0.0);
  }
}

TEST(PolarNightMonth, ValuesThatAreNotFiniteAreNotProven) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const SunOrbit sun = sun_orbit(testing::recent_orbit());
  const MonthInterval december = month_interval(sun, 12);
  ASSERT_TRUE(month_proven_in_polar_night(sun, december.start, december.end, radians(85)));
  EXPECT_FALSE(month_proven_in_polar_night(sun, december.start, december.end, nan));
  EXPECT_FALSE(month_proven_in_polar_night(sun, nan, december.end, radians(85)));
  EXPECT_FALSE(month_proven_in_polar_night(sun, december.start, inf, radians(85)));
  EXPECT_FALSE(month_proven_in_polar_night({nan, sun.perihelion_longitude, sun.obliquity}, december.start, december.end,
                                           radians(85)));
  // Beyond the pole the daily formula has other branches: always integrated.
  EXPECT_FALSE(month_proven_in_polar_night(sun, december.start, december.end, radians(95)));
}

// A month that the integration runs to its last stage without converging (524,289
// evaluations) is answered by the shortcut; how much time that saves is measured by
// bench/run-bench (case 4, polar night).
TEST(PolarNightMonth, ShortcutAnswersAMonthThatTheIntegrationCannotClose) {
  const Orbit orbit = testing::recent_orbit();
  const MonthlyMean integrated = integrated_monthly_mean_insolation(orbit, 12, radians(80), so);
  EXPECT_FALSE(integrated.converged);
  EXPECT_FALSE(integrated.polar_night);
  const MonthlyMean mean = monthly_mean_insolation(orbit, 12, radians(80), so);
  EXPECT_TRUE(mean.polar_night);
}

}  // namespace
}  // namespace kerbonix
