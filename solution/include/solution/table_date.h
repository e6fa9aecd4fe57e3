// When a date of a run is a date of the tables: within a tolerance far below any table
// spacing and far above the rounding that a run's accumulated dates carry.
#pragma once

#include <cmath>

namespace kerbonix {

// Thousands of years: about 9 hours.
inline constexpr double table_date_tolerance_kyr = 1.0e-6;

// Both dates in thousands of years.
inline bool is_table_date(double run_date_kyr, double table_date_kyr) {
  return std::fabs(run_date_kyr - table_date_kyr) <= table_date_tolerance_kyr;
}

}  // namespace kerbonix
