// The parts of the turn at or above the level, their gaps, and for each the energy by
// integration and the time by Kepler's equation; the parts on both sides of the turn's
// start taken as one.
#include "astro/level_seasons.h"

#include <vector>

#include "astro/angle_constants.h"
#include "astro/orbital_time.h"

namespace kerbonix {

namespace {

// A part that ends the turn at 2 pi and one that begins it at 0 are one stretch of days:
// integrated as one piece, from the last part's start to 2 pi past the first part's end.
std::vector<LongitudeInterval> joined_across_the_turn(std::vector<LongitudeInterval> parts) {
  if (parts.size() >= 2 && parts.front().from == 0.0 && parts.back().to == 2 * pi) {
    parts.back().to = 2 * pi + parts.front().to;
    parts.erase(parts.begin());
  }
  return parts;
}

// The rest of the turn from 0 to 2 pi.
std::vector<LongitudeInterval> gaps_of(const std::vector<LongitudeInterval>& parts) {
  std::vector<LongitudeInterval> gaps;
  double from = 0.0;
  for (const LongitudeInterval& part : parts) {
    if (from < part.from) gaps.push_back({from, part.from});
    from = part.to;
  }
  if (from < 2 * pi) gaps.push_back({from, 2 * pi});
  return gaps;
}

}  // namespace

double days_over(const std::vector<LongitudeInterval>& parts, const SunOrbit& sun) {
  double days = 0.0;
  for (const LongitudeInterval& part : joined_across_the_turn(parts)) {
    days += days_between_true_longitudes(part.from, part.to, sun);
  }
  return days;
}

SeasonTotals season_over(const std::vector<LongitudeInterval>& parts, const DailyInsolationYear& year) {
  SeasonTotals totals;
  for (const LongitudeInterval& part : joined_across_the_turn(parts)) {
    totals.energy += year.integrals().energy_between(part.from, part.to, year.place());
    totals.days += days_between_true_longitudes(part.from, part.to, year.integrals().sun());
  }
  return totals;
}

double days_at_or_above(const DailyInsolationYear& year, double level) {
  return days_over(year.at_or_above(level), year.integrals().sun());
}

SeasonTotals season_at_or_above(const DailyInsolationYear& year, double level) {
  return season_over(year.at_or_above(level), year);
}

SeasonTotals season_below(const DailyInsolationYear& year, double level) {
  return season_over(gaps_of(year.at_or_above(level)), year);
}

}  // namespace kerbonix
