// The season at or above the level, over the year of daily insolation.
#include "astro/threshold_insolation.h"

#include <cmath>
#include <limits>

#include "astro/daily_insolation_year.h"
#include "astro/insolation_energy.h"
#include "astro/level_seasons.h"

namespace kerbonix {

ThresholdInsolation insolation_at_or_above(const Orbit& orbit, double level, double latitude_rad, double so) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const SunOrbit sun = sun_orbit(orbit);
  if (!year_integrals_defined(sun, latitude_rad, so) || std::isnan(level)) return {nan, nan};
  const SeasonTotals season = level_seasons(DailyInsolationYear(sun, latitude_rad, so), level).at_or_above;
  return {season.energy / 1e9, season.days};
}

}  // namespace kerbonix
