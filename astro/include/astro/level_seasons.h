// The season of the days whose daily insolation reaches a level, and the rest of the
// year: their energies and durations.
#pragma once

#include <vector>

#include "astro/daily_insolation_year.h"

namespace kerbonix {

struct SeasonTotals {
  double energy = 0.0;  // in the unit of so times seconds: J/m2 for so in W/m2
  double days = 0.0;
};

// The days of parts of the turn from 0 to 2 pi (DailyInsolationYear::at_or_above), and
// their energy and duration.
double days_over(const std::vector<LongitudeInterval>& parts, const SunOrbit& sun);
SeasonTotals season_over(const std::vector<LongitudeInterval>& parts, const DailyInsolationYear& year);

// The days of the year whose daily insolation is at least level.
double days_at_or_above(const DailyInsolationYear& year, double level);

// Those days' energy and duration.
SeasonTotals season_at_or_above(const DailyInsolationYear& year, double level);

// The other days' energy and duration.
SeasonTotals season_below(const DailyInsolationYear& year, double level);

}  // namespace kerbonix
