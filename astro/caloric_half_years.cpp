// The level that divides the year into two halves of equal time: estimated on the
// cubics through the shared days, then from the exact days at a narrow bracket around
// that estimate, or by Brent's method on the days at or above it; days at exactly that
// level (a flat stretch) fill up whichever half falls short, so that each half lasts T/2.
// The winter is the rest of the year's energy, or, where it holds little of it (the
// difference would lose its digits), the integral over its own days.
#include "astro/caloric_half_years.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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
// The estimated days' crossings are good to about 1e-7 rad, their level to a few 1e-8,
// but near the starts and ends of polar day and night, where the cubics fit less well,
// to some 1e-5: the narrow bracket, else a wider one.
constexpr double estimate_width = 1e-8;
constexpr double bracket_margins[] = {1e-6, 1e-4};
constexpr double level_bound_share = 1e-15;
constexpr double least_share_by_difference = 0.1;

// The days at or above the level less half the year.
double excess_days(const DailyInsolationYear& year, double level) {
  return days_at_or_above(year, level) - 0.5 * year_days;
}

// Energy in GJ/m2 of a half that lasts `days`, filled up to T/2 with days at the level.
double half_year_energy(const SeasonTotals& season, double level) {
  return (season.energy + level * (0.5 * year_days - season.days) * day_seconds) / 1e9;
}

// The summer's energy and the level dividing the year at a lit latitude, and a bracket
// [low, high] of the exact level (as wide as the level's width where they are equal); a
// NaN level where polar night lasts half the year or more, so that every lit day is in
// the summer, whose energy the caller takes from the whole year.
struct Division {
  double summer_GJ_m2;
  double level;
  double low;
  double high;
};

// The level from the estimated days first: where the exact days at a narrow bracket
// around it (or a wider one) lie on both sides of half the year, the secant level between them is kept
// if the bracket's width times the days it misses (the most that filling up the half at
// the level can move its energy) is far below a rounding of the summer's energy, which
// is at least the level times half the year; else Brent's method finishes the level.
// Where the estimate brackets nothing, Brent's method over every level that is lit.
Division divide(const DailyInsolationYear& year, double top) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  // A day is lit when its insolation is positive: at least the smallest positive double.
  const double lit = std::numeric_limits<double>::denorm_min();
  const SunOrbit& sun = year.integrals().sun();
  const auto excess_of = [&sun](const std::vector<LongitudeInterval>& parts) {
    return days_over(parts, sun) - 0.5 * year_days;
  };
  const auto exact_excess = [&year](double level) { return excess_days(year, level); };
  const auto estimated_excess = [&](double level) { return year.estimated_days_at_or_above(level) - 0.5 * year_days; };
  const auto finished = [&](double low, double high, double low_excess, double high_excess) {
    const double level = bracketed_root(exact_excess, low, high, low_excess, high_excess, level_width * top);
    return Division{half_year_energy(season_at_or_above(year, level), level), level, low, high};
  };
  const double estimated_lit = estimated_excess(lit);
  const double estimated_top = estimated_excess(top);
  if (estimated_lit > 0 && estimated_top < 0) {
    const double guess = bracketed_root(estimated_excess, lit, top, estimated_lit, estimated_top, estimate_width * top);
    for (const double margin : bracket_margins) {
      const double low = std::max(lit, guess - margin * top);
      const double high = std::min(top, guess + margin * top);
      const double low_excess = excess_days(year, low);
      const double high_excess = excess_days(year, high);
      if (!(low_excess > 0 && high_excess < 0)) continue;
      const double secant = low + (high - low) * (low_excess / (low_excess - high_excess));
      const std::vector<LongitudeInterval> parts = year.at_or_above(secant);
      const double secant_excess = excess_of(parts);
      if ((high - low) * std::fabs(secant_excess) <= level_bound_share * secant * 0.5 * year_days) {
        return {half_year_energy(season_over(parts, year), secant), secant, low, high};
      }
      if (secant_excess > 0) return finished(secant, high, secant_excess, high_excess);
      return finished(low, secant, low_excess, secant_excess);
    }
  }
  const double lit_excess = excess_days(year, lit);
  if (lit_excess <= 0) return {0.0, nan, nan, nan};
  const double top_excess = excess_days(year, top);
  // The largest value lasting half the year or more: a flat year.
  if (top_excess >= 0) return {half_year_energy(season_at_or_above(year, top), top), top, top, top};
  return finished(lit, top, lit_excess, top_excess);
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
  // A winter of little energy is its own integral: at the level to its full width.
  double level = division.level;
  if (division.low < division.high) {
    level = bracketed_root([&year](double at) { return excess_days(year, at); }, division.low, division.high,
                           excess_days(year, division.low), excess_days(year, division.high), level_width * top);
  }
  return {division.summer_GJ_m2, half_year_energy(season_below(year, level), level)};
}

CaloricHalfYears caloric_half_years(const Orbit& orbit, double latitude_rad, double so) {
  YearIntegrals year(sun_orbit(orbit), so);
  return caloric_half_years(year, latitude_rad);
}

}  // namespace kerbonix
