// The level that divides the year into two halves of equal time, by Brent's method on
// the days at or above it; days at exactly that level (a flat stretch) fill up whichever
// half falls short, so that each half lasts T/2. The winter is the rest of the year's
// energy, or, where it holds little of it (the difference would lose its digits), the
// integral over its own days.
#include "astro/caloric_half_years.h"

#include <cmath>
#include <limits>

#include "astro/bracketed_root.h"
#include "astro/daily_insolation_year.h"
#include "astro/level_seasons.h"
#include "astro/orbital_time.h"

namespace kerbonix {

namespace {

// Relative to the year's largest daily insolation. The summer's energy is stationary in
// the level where the half lasts T/2 (the days gained or lost at the level are filled up
// at the level), so an error e in the level moves it by e^2 times the days per unit of
// level: far below a rounding.
constexpr double level_width = 1e-9;
constexpr double least_share_by_difference = 0.1;

// Energy in GJ/m2 of a half that lasts `days`, filled up to T/2 with days at the level.
double half_year_energy(const SeasonTotals& season, double level) {
  return (season.energy + level * (0.5 * year_days - season.days) * day_seconds) / 1e9;
}

// The summer's energy and the level dividing the year at a lit latitude; a NaN level
// where polar night lasts half the year or more, so that every lit day is in the summer,
// whose energy the caller takes from the whole year.
struct Division {
  double summer_GJ_m2;
  double level;
};

Division divide(const DailyInsolationYear& year, double top) {
  // A day is lit when its insolation is positive: at least the smallest positive double.
  const double lit = std::numeric_limits<double>::denorm_min();
  const auto excess_days = [&year](double level) { return days_at_or_above(year, level) - 0.5 * year_days; };
  const double lit_excess = excess_days(lit);
  if (lit_excess <= 0) return {0.0, std::numeric_limits<double>::quiet_NaN()};
  const double top_excess = excess_days(top);
  double level = top;  // the largest value lasting half the year or more: a flat year
  if (top_excess < 0) level = bracketed_root(excess_days, lit, top, lit_excess, top_excess, level_width * top);
  return {half_year_energy(season_at_or_above(year, level), level), level};
}

}  // namespace

double caloric_summer(YearIntegrals& integrals, double latitude_rad) {
  if (!integrals.defined_at(latitude_rad)) return std::numeric_limits<double>::quiet_NaN();
  const DailyInsolationYear year(integrals, latitude_rad);
  const double top = year.largest();
  if (!(top > 0)) return 0.0;
  const Division division = divide(year, top);
  if (std::isnan(division.level)) return integrals.year_energy(year.place()) / 1e9;
  return division.summer_GJ_m2;
}

CaloricHalfYears caloric_half_years(YearIntegrals& integrals, double latitude_rad) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  if (!integrals.defined_at(latitude_rad)) return {nan, nan};
  const DailyInsolationYear year(integrals, latitude_rad);
  const double top = year.largest();
  if (!(top > 0)) return {0.0, 0.0};
  const double year_energy = integrals.year_energy(year.place()) / 1e9;
  const Division division = divide(year, top);
  if (std::isnan(division.level)) return {year_energy, 0.0};
  const double winter = year_energy - division.summer_GJ_m2;
  if (winter >= least_share_by_difference * year_energy) return {division.summer_GJ_m2, winter};
  return {division.summer_GJ_m2, half_year_energy(season_below(year, division.level), division.level)};
}

CaloricHalfYears caloric_half_years(const Orbit& orbit, double latitude_rad, double so) {
  YearIntegrals year(sun_orbit(orbit), so);
  return caloric_half_years(year, latitude_rad);
}

}  // namespace kerbonix
