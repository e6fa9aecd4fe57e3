// The level that divides the year into two halves of equal time, by Brent's method on
// the days at or above it; days at exactly that level (a flat stretch) fill up whichever
// half falls short, so that each half lasts T/2.
#include "astro/caloric_half_years.h"

#include <limits>

#include "astro/bracketed_root.h"
#include "astro/daily_insolation_year.h"
#include "astro/insolation_energy.h"
#include "astro/level_seasons.h"
#include "astro/orbital_time.h"

namespace kerbonix {

namespace {

constexpr double level_width = 1e-14;  // relative to the year's largest daily insolation

// Energy of a half that lasts `days`, filled up to T/2 with days at the level.
double half_year_energy(const SeasonTotals& season, double level) {
  return (season.energy + level * (0.5 * year_days - season.days) * day_seconds) / 1e9;
}

}  // namespace

CaloricHalfYears caloric_half_years(const Orbit& orbit, double latitude_rad, double so) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const SunOrbit sun = sun_orbit(orbit);
  if (!year_integrals_defined(sun, latitude_rad, so)) return {nan, nan};
  const DailyInsolationYear year(sun, latitude_rad, so);
  const double top = year.largest();
  if (!(top > 0)) return {0.0, 0.0};
  // A day is lit when its insolation is positive: at least the smallest positive double.
  const double lit = std::numeric_limits<double>::denorm_min();
  const auto excess_days = [&year](double level) { return days_at_or_above(year, level) - 0.5 * year_days; };
  const double lit_excess = excess_days(lit);
  const double top_excess = excess_days(top);
  double level = top;  // the largest value lasting half the year or more: a flat year
  if (lit_excess <= 0) {
    level = 0.0;
  } else if (top_excess < 0) {
    level = bracketed_root(excess_days, lit, top, lit_excess, top_excess, level_width * top);
  }
  const LevelSeasons seasons = level_seasons(year, level == 0.0 ? lit : level);
  return {half_year_energy(seasons.at_or_above, level), half_year_energy(seasons.below, level)};
}

}  // namespace kerbonix
