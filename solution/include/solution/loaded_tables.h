// The orbital tables read once into memory, for the batch program: every line pair of
// a half, found by date within the table-date tolerance from any number of threads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "astro/orbit.h"
#include "solution/orbital_values.h"
#include "solution/table_file_reader.h"
#include "solution/table_set.h"

namespace kerbonix {

// One line pair: the precession file's date and the four values, rounded to 32 bits
// as the lookups of the menu programs round them.
struct TableLine {
  double date_kyr;
  OrbitalValues values;
};

// The line pairs of one half (element file and precession file read in lockstep, line
// n with line n), ordered by date.
class LoadedHalf {
 public:
  LoadedHalf() = default;
  explicit LoadedHalf(std::vector<TableLine> lines);

  // The orbit of a line whose date is that date; nothing when none is. With
  // interpolate, a date between two lines gets the four values linearly interpolated
  // between them.
  std::optional<Orbit> orbit_at(double date_kyr, bool interpolate) const;

  const std::vector<TableLine>& lines() const { return lines_; }

 private:
  std::vector<TableLine> lines_;
};

// Reads every line pair of the two files of a half, one line a record: five numbers
// from each element line and three from each precession line, line n of the one with
// line n of the other, which must hold the same date. Throws TableFileFailure.
LoadedHalf load_half(const std::string& element_file, const char* element_key, const std::string& precession_file,
                     const char* precession_key);

// Both halves, or only those that some date needs: dates up to 0 belong to the
// negative-time files, as in the menu programs.
struct LoadedTables {
  LoadedHalf negative;
  LoadedHalf positive;

  std::optional<Orbit> orbit_at(double date_kyr, bool interpolate) const {
    return date_kyr <= 0.0 ? negative.orbit_at(date_kyr, interpolate) : positive.orbit_at(date_kyr, interpolate);
  }
};

LoadedTables load_tables(const TableNames& names, bool need_negative, bool need_positive);

}  // namespace kerbonix
