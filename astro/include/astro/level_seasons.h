// The season of the days whose daily insolation reaches a level, and the rest of the
// year: their energies and durations.
#pragma once

#include "astro/daily_insolation_year.h"

namespace kerbonix {

struct SeasonTotals {
  double energy = 0.0;  // in the unit of so times seconds: J/m2 for so in W/m2
  double days = 0.0;
};

// The days of the year whose daily insolation is at least level.
double days_at_or_above(const DailyInsolationYear& year, double level);

// Those days' energy and duration.
SeasonTotals season_at_or_above(const DailyInsolationYear& year, double level);

// The other days' energy and duration.
SeasonTotals season_below(const DailyInsolationYear& year, double level);

}  // namespace kerbonix
