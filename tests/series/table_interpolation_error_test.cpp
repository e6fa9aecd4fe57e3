// What --interpolate costs at the bundled tables' spacing of 1000 years: the orbit
// interpolated linearly between two lines against the series the tables were written
// from, evaluated at the date itself, at every half-thousand year from -1000 to 1000
// kyr, over latitudes and true longitudes 10 degrees apart. These are the figures of the
// README; the bounds around them keep the README true.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/angle_constants.h"
#include "astro/daily_insolation.h"
#include "series/orbital_series.h"
#include "series/series_coefficients.h"
#include "solution/loaded_tables.h"

namespace kerbonix {
namespace {

constexpr double so = 1365.0;

struct DailyErrors {
  double relative = 0.0;  // where the daily insolation is at least 100 W/m2
  double absolute = 0.0;  // W/m2
};

DailyErrors daily_errors(const Orbit& approximate, const Orbit& exact) {
  DailyErrors errors;
  for (int latitude = -90; latitude <= 90; latitude += 10) {
    for (int longitude = 0; longitude < 360; longitude += 10) {
      const double phi = latitude * pi / 180;
      const double expected = daily_insolation_true(exact, longitude, phi, so);
      const double error = std::fabs(daily_insolation_true(approximate, longitude, phi, so) - expected);
      errors.absolute = std::max(errors.absolute, error);
      if (expected >= 100.0) errors.relative = std::max(errors.relative, error / expected);
    }
  }
  return errors;
}

void keep_largest(DailyErrors& largest, const DailyErrors& errors) {
  largest.relative = std::max(largest.relative, errors.relative);
  largest.absolute = std::max(largest.absolute, errors.absolute);
}

TEST(TableInterpolation, ErrorsAtTheBundledSpacing) {
  const std::string tables = KERBONIX_DATA_DIRECTORY "/default/";
  const LoadedTables loaded = load_tables({tables + "elements-neg.dat", tables + "precession-neg.dat",
                                           tables + "elements-pos.dat", tables + "precession-pos.dat"},
                                          true, true);
  const SeriesCoefficients coefficients = read_series_coefficients(KERBONIX_DATA_DIRECTORY "/berger1978");
  DailyErrors all;
  DailyErrors obliquity_alone;  // the exact orbit with the interpolated obliquity
  DailyErrors others_alone;     // the interpolated orbit with the exact obliquity
  double obliquity_deg = 0.0;
  double perihelion_deg = 0.0;  // where e >= 0.01
  double perihelion_any_deg = 0.0;
  for (int k = -1000; k < 1000; ++k) {
    const double date = k + 0.5;
    const Orbit interpolated = *loaded.orbit_at(date, true);
    const Orbit exact = orbit_of(evaluate_orbit(coefficients, date * 1000));
    keep_largest(all, daily_errors(interpolated, exact));
    Orbit with_obliquity = exact;
    with_obliquity.obliquity = interpolated.obliquity;
    keep_largest(obliquity_alone, daily_errors(with_obliquity, exact));
    Orbit with_others = interpolated;
    with_others.obliquity = exact.obliquity;
    keep_largest(others_alone, daily_errors(with_others, exact));
    obliquity_deg = std::max(obliquity_deg, std::fabs(interpolated.obliquity - exact.obliquity) * 180 / pi);
    const SunOrbit sun = sun_orbit(exact);
    const double turn = std::remainder(sun_orbit(interpolated).perihelion_longitude - sun.perihelion_longitude, 2 * pi);
    perihelion_any_deg = std::max(perihelion_any_deg, std::fabs(turn) * 180 / pi);
    if (sun.eccentricity >= 0.01) perihelion_deg = std::max(perihelion_deg, std::fabs(turn) * 180 / pi);
  }
  std::printf(
      "daily: relative %.3g (obliquity alone %.3g, the rest %.3g), absolute %.3g W/m2 (%.3g, %.3g); "
      "obliquity %.3g deg; perihelion %.3g deg where e >= 0.01, %.3g deg at any e\n",
      all.relative, obliquity_alone.relative, others_alone.relative, all.absolute, obliquity_alone.absolute,
      others_alone.absolute, obliquity_deg, perihelion_deg, perihelion_any_deg);
  EXPECT_GT(all.relative, 3.0e-4);
  EXPECT_LT(all.relative, 3.6e-4);
  EXPECT_GT(obliquity_alone.relative, 0.9 * all.relative);  // the obliquity leads
  EXPECT_LT(others_alone.relative, 0.25 * all.relative);
  EXPECT_LT(all.absolute, 0.1);
  EXPECT_GT(obliquity_deg, 0.004);
  EXPECT_LT(obliquity_deg, 0.0045);
  EXPECT_GT(perihelion_deg, 0.1);
  EXPECT_LT(perihelion_deg, 0.13);
  EXPECT_LT(perihelion_any_deg, 1.2);  // near e = 0.0008, at -912.5 kyr
}

}  // namespace
}  // namespace kerbonix
