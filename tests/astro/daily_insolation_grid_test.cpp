// The grid of one date, formed from the terms of each level, against the functions of one
// point, bit for bit, over latitudes and days with every kind of day: sunrise and sunset,
// polar day, polar night, the poles and the equator, and a latitude that is not a number.
#include "astro/daily_insolation_grid.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "astro/day_length.h"
#include "astro/daily_insolation.h"
#include "astro/daylight.h"
#include "tests/astro/orbit_cases.h"

namespace kerbonix {
namespace {

using testing::orbit_with_sun_perihelion;
using testing::radians;

constexpr double so = 1365.0;

struct Grid {
  std::vector<double> latitudes;   // radians
  std::vector<double> longitudes;  // degrees
};

// Every degree of latitude and every fifth degree of longitude with the solstices, the
// latitudes of the polar circles of the orbit and a NaN latitude.
Grid grid_for(const Orbit& orbit) {
  Grid grid;
  for (int degree = -90; degree <= 90; ++degree) grid.latitudes.push_back(radians(degree));
  const double circle = pi / 2 - orbit.obliquity;
  grid.latitudes.insert(grid.latitudes.end(), {circle, -circle, std::numeric_limits<double>::quiet_NaN()});
  for (int degree = -5; degree <= 365; degree += 5) grid.longitudes.push_back(degree);
  grid.longitudes.insert(grid.longitudes.end(), {90.0, 270.0, 359.9, 0.1});
  return grid;
}

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

const Orbit orbits[] = {testing::recent_orbit(), orbit_with_sun_perihelion(0.06, 100.0, 35.0),
                        orbit_with_sun_perihelion(0.0, 0.0, 0.0), orbit_with_sun_perihelion(0.3, 250.0, 80.0)};

enum class Days { true_longitudes, mean_longitudes };

TEST(DailyInsolationGrid, EveryPointIsTheValueOfOnePoint) {
  for (const Orbit& orbit : orbits) {
    const Grid grid = grid_for(orbit);
    const OrbitTerms terms = orbit_terms(sun_orbit(orbit));
    std::vector<LatitudeTerms> places;
    for (double latitude : grid.latitudes) places.push_back(latitude_terms(latitude, so));
    for (Days kind : {Days::true_longitudes, Days::mean_longitudes}) {
      std::vector<DayTerms> days(grid.longitudes.size());
      if (kind == Days::true_longitudes) {
        days_at_true_longitudes(terms, grid.longitudes, days.data());
      } else {
        days_at_mean_longitudes(terms, grid.longitudes, days.data());
      }
      std::vector<double> insolation(places.size() * days.size());
      std::vector<double> hours(insolation.size());
      daily_insolation_grid(places, days, insolation.data());
      day_length_grid(places, days, hours.data());
      int kinds[4] = {};
      for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = 0; j < days.size(); ++j) {
          const double latitude = grid.latitudes[i];
          const double longitude = grid.longitudes[j];
          const std::size_t p = i * days.size() + j;
          ++kinds[static_cast<int>(daylight_at(days[j].daylight, latitude))];
          if (kind == Days::true_longitudes) {
            ASSERT_EQ(bits(insolation[p]), bits(daily_insolation_true(orbit, longitude, latitude, so)))
                << latitude << " " << longitude;
            ASSERT_EQ(bits(hours[p]), bits(day_length_hours(orbit, longitude, latitude)))
                << latitude << " " << longitude;
          } else {
            ASSERT_EQ(bits(insolation[p]), bits(daily_insolation_mean(orbit, longitude, latitude, so)))
                << latitude << " " << longitude;
          }
        }
      }
      // Sunrise and sunset, polar day and polar night, and the NaN latitude's undefined days.
      EXPECT_GT(kinds[static_cast<int>(Daylight::rise_and_set)], 0);
      EXPECT_GT(kinds[static_cast<int>(Daylight::polar_day)], 0);
      if (orbit.obliquity > 0) {
        EXPECT_GT(kinds[static_cast<int>(Daylight::polar_night)], 0);
      }
      EXPECT_EQ(kinds[static_cast<int>(Daylight::undefined)], static_cast<int>(days.size()));
    }
  }
}

}  // namespace
}  // namespace kerbonix
