// The time grid of a Kerbonix.par written beside tables, by the import or the generator:
// from the oldest date to 0, or to the newest date when all lie in the past, at the
// spacing of the dates.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tables/orbit_columns.h"

namespace kerbonix::tables {

struct ImportGrid {
  double datedebut_myr = 0.0;
  double datefin_myr = 0.0;
  double pas_years = 1000.0;             // 1000 for a single date
  double spacing_kyr = 1.0;              // from the first two dates
  std::optional<std::size_t> first_gap;  // the index of the first date after a step unlike the spacing
};

// The grid of dates spacing_kyr apart, the oldest at or before 0.
ImportGrid even_grid(double oldest_kyr, double newest_kyr, double spacing_kyr);

// dates: strictly monotone, at least one of them at or before 0.
ImportGrid import_grid(std::span<const ImportedOrbit> dates);

// The decimal of fewest digits within tolerance of value (a difference of two dates
// without its rounding noise: 0.1, not 0.09999999999999964).
double intended_decimal(double value, double tolerance);

// What the first lines of a written Kerbonix.par say of its tables: the options that
// wrote them ("--import") and their dates.
struct WrittenDates {
  std::string_view writer;
  std::size_t count = 0;
  double oldest_kyr = 0.0;
  double newest_kyr = 0.0;
};

// A Kerbonix.par that names the four tables and holds the grid and the solar constant.
std::string parameter_file_text(const ImportGrid& grid, const WrittenDates& dates, double solar_constant);

}  // namespace kerbonix::tables
