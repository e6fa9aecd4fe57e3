// The time grid that an import gives its parameter file: from the oldest date to 0,
// or to the newest date when all lie in the past, at the spacing of the dates.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "tables/orbit_columns.h"

namespace kerbonix::tables {

struct ImportGrid {
  double datedebut_myr = 0.0;
  double datefin_myr = 0.0;
  double pas_years = 1000.0;             // 1000 for a single date
  double spacing_kyr = 1.0;              // from the first two dates
  std::optional<std::size_t> first_gap;  // the index of the first date after a step unlike the spacing
};

// dates: strictly monotone, at least one of them at or before 0.
ImportGrid import_grid(std::span<const ImportedOrbit> dates);

// The decimal of fewest digits within tolerance of value (a difference of two dates
// without its rounding noise: 0.1, not 0.09999999999999964).
double intended_decimal(double value, double tolerance);

// A Kerbonix.par that names the four tables and holds the grid and the solar constant.
std::string parameter_file_text(const ImportGrid& grid, std::span<const ImportedOrbit> dates, double solar_constant);

}  // namespace kerbonix::tables
