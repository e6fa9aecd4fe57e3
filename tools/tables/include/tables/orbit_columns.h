// Reading an orbital solution from a columns file: the four columns that a
// ColumnSpec names, converted to the units and conventions of the tables and
// checked line by line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tables/column_spec.h"

namespace kerbonix::tables {

struct ImportedOrbit {
  std::size_t line = 0;         // where it stands in the file, from 1
  double date_kyr = 0.0;        // thousands of years after 1950, negative in the past
  double eccentricity = 0.0;    // in [0, 1)
  double obliquity_rad = 0.0;   // in [0, π/2]
  double perihelion_rad = 0.0;  // the Earth's, from the moving equinox
};

struct OrbitColumns {
  std::vector<ImportedOrbit> dates;
  std::vector<std::string> warnings;  // "SOURCE, line N: ...", for values that look mistaken
};

// The orbit at every data line, in the file's order, whose dates are strictly
// monotone. A description block between a line that starts with "/*" and the next
// that holds "*/" may come first. The first line that holds something after it is a
// header row when none of its fields is a number; when that row is tab-separated, so
// is every line, and an empty cell is a field. Throws std::runtime_error
// "SOURCE, line N: ..." at the first fault.
OrbitColumns read_orbit_columns(std::string_view text, const ColumnSpec& chosen, std::string_view source);

}  // namespace kerbonix::tables
