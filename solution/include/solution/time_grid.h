// The time grid of every run, derived from the parameter file: dates in years.
#pragma once

#include <cstdint>

#include "solution/parameter_file.h"

namespace kerbonix {

struct TimeGrid {
  double first_year = 0.0;  // datedebut, years
  double end_year = 0.0;    // datefin, years: it only sets the number of dates
  double step_year = 0.0;   // pas: each date is the previous one plus the step
  std::int32_t date_count = 0;
};

// datedebut and datefin scaled from millions of years to years, and the number of dates.
TimeGrid time_grid_of(const ParameterValues& parameters);

// |datefin - datedebut| / |pas| + 1 truncated toward zero; -2147483648 when that is
// not a finite number of the 32-bit range.
std::int32_t count_dates(double datedebut, double datefin, double pas);

// Calls visit(t) for every date of the grid in order, t in years: the first date, then
// the step added again and again (t = t + pas), so a date is the same double in every
// program that walks the grid.
template <class Visit>
void walk_dates(const TimeGrid& grid, Visit&& visit) {
  double t = grid.first_year;
  for (std::int32_t i = 0; i < grid.date_count; ++i) {
    visit(t);
    t = t + grid.step_year;
  }
}

}  // namespace kerbonix
