// The season at or above the level, over the year of daily insolation.
#include "astro/threshold_insolation.h"

#include <cmath>
#include <limits>

#include "astro/daily_insolation_year.h"
#include "astro/level_seasons.h"

namespace kerbonix {

ThresholdInsolation insolation_at_or_above(YearIntegrals& year, double level, double latitude_rad) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN level is refused here, while an infinite one goes on to the season search.
  if (!year.defined_at(latitude_rad) || std::isnan(level)) return {nan, nan};
  const SeasonTotals season = season_at_or_above(DailyInsolationYear(year, latitude_rad), level);
  return {season.energy / 1e9, season.days};
}

// Builds the year's integrals for this call alone; a caller with several levels for one orbit can
// keep a YearIntegrals and use the other overload.
ThresholdInsolation insolation_at_or_above(const Orbit& orbit, double level, double latitude_rad, double so) {
  YearIntegrals year(sun_orbit(orbit), so);
  return insolation_at_or_above(year, level, latitude_rad);
}

}  // namespace kerbonix
