#include "solution/time_grid.h"

#include <cmath>

namespace kerbonix {

std::int32_t count_dates(double datedebut, double datefin, double pas) {
  const double count = std::fabs(datefin - datedebut) / std::fabs(pas) + 1.0;
  // Truncation toward zero; NaN, infinities and values outside the range give the lowest integer.
  if (!(count > -2147483649.0 && count < 2147483648.0)) return INT32_MIN;
  return static_cast<std::int32_t>(count);
}

TimeGrid time_grid_of(const ParameterValues& parameters) {
  TimeGrid grid;
  grid.first_year = parameters.datedebut * 1000000.0;
  grid.end_year = parameters.datefin * 1000000.0;
  grid.step_year = parameters.pas;
  grid.date_count = count_dates(grid.first_year, grid.end_year, grid.step_year);
  return grid;
}

}  // namespace kerbonix
