// Loading reads each file to its end once; lookups are binary searches over the lines
// ordered by date, so their cost does not depend on the order of a run's dates.
#include "solution/loaded_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "decimal/decimal_text.h"
#include "solution/table_date.h"

namespace kerbonix {

namespace {

// Joins the element and precession files of a half into lines of one date and four 32-bit values,
// then answers date queries from memory. load_tables calls load_half for the halves asked for;
// load_half advances two readers in step, checks that their dates agree and hands the lines to
// LoadedHalf. The constructor sorts them, which the search in orbit_at depends on. Dates are in
// thousands of years, and a mismatch between the files ends the load with an exception.
double between(double a, double b, double weight) { return a + (b - a) * weight; }

// The value rounded to 32 bits, as the lookups of the menu programs store it.
float table_value(const TableFileReader& file, double value) {
  // Tested before the cast, because converting a double beyond the float range is undefined
  // behaviour.
  if (std::fabs(value) > std::numeric_limits<float>::max()) {
    file.fail(shortest_decimal(value) + " is beyond the 32-bit reals that table values are rounded to");
  }
  return static_cast<float>(value);
}

}  // namespace

LoadedHalf::LoadedHalf(std::vector<TableLine> lines) : lines_(std::move(lines)) {
  // In date order, lines of one date in file order.
  std::stable_sort(lines_.begin(), lines_.end(),
                   [](const TableLine& a, const TableLine& b) { return a.date_kyr < b.date_kyr; });
}

std::optional<Orbit> LoadedHalf::orbit_at(double date_kyr, bool interpolate) const {
  // Only NaN differs from itself, and it has no place in the order the search relies on.
  if (date_kyr != date_kyr) return std::nullopt;
  // The search starts one tolerance below the date, so a line lying slightly before it is still
  // found; among lines of one date the first in file order wins.
  const auto later = std::lower_bound(lines_.begin(), lines_.end(), date_kyr - table_date_tolerance_kyr,
                                      [](const TableLine& line, double date) { return line.date_kyr < date; });
  if (later != lines_.end() && is_table_date(date_kyr, later->date_kyr)) return widen(later->values);
  // Dates before the first line or after the last are not extrapolated; an empty table ends here
  // too.
  if (!interpolate || later == lines_.end() || later == lines_.begin()) return std::nullopt;
  const TableLine& before = *(later - 1);
  const Orbit a = widen(before.values);
  const Orbit b = widen(later->values);
  // The line before lies below the search bound and the later one does not, so the divisor is
  // positive. Between lines at 10 and 11, date 10.25 has weight 0.25, and values 0.02 and 0.04
  // give 0.025.
  const double weight = (date_kyr - before.date_kyr) / (later->date_kyr - before.date_kyr);
  return Orbit{between(a.ecc_cos_peri, b.ecc_cos_peri, weight), between(a.ecc_sin_peri, b.ecc_sin_peri, weight),
               between(a.obliquity, b.obliquity, weight), between(a.precession, b.precession, weight)};
}

LoadedHalf load_half(const std::string& element_file, const char* element_key, const std::string& precession_file,
                     const char* precession_key) {
  TableFileReader elements(element_file, element_key);
  TableFileReader precession(precession_file, precession_key);
  const auto where = [](const TableFileReader& file) { return file.file() + ", line " + std::to_string(file.line()); };
  std::vector<TableLine> lines;
  double element[5];  // date, e cos, e sin and two numbers that are not used
  double orbit[3];    // date, obliquity, precession
  while (true) {
    // Both files advance before either result is tested, so a common end is told apart from one
    // file running out first.
    const bool element_line = elements.next(element);
    const bool precession_line = precession.next(orbit);
    if (!element_line && !precession_line) break;
    if (!element_line) {
      precession.fail("a line beyond the last of " + elements.file() + " (line " + std::to_string(elements.line()) +
                      "); the two files hold the same dates line for line");
    }
    if (!precession_line) {
      elements.fail("a line beyond the last of " + precession.file() + " (line " + std::to_string(precession.line()) +
                    "); the two files hold the same dates line for line");
    }
    if (!is_table_date(element[0], orbit[0])) {
      elements.fail("date " + shortest_decimal(element[0]) + " where " + where(precession) + " has " +
                    shortest_decimal(orbit[0]) + "; the two files hold the same dates line for line");
    }
    const OrbitalValues values{table_value(elements, element[1]), table_value(elements, element[2]),
                               table_value(precession, orbit[1]), table_value(precession, orbit[2])};
    // The precession file's date is the one kept; the element file's date serves only for the
    // comparison above.
    lines.push_back({orbit[0], values});
  }
  return LoadedHalf(std::move(lines));
}

LoadedTables load_tables(const TableNames& names, bool need_negative, bool need_positive) {
  LoadedTables tables;
  // A half that is not needed keeps its default state and its files are not opened.
  if (need_negative) {
    tables.negative = load_half(names.negative_elements, "nomascneg", names.negative_precession, "nomprecneg");
  }
  if (need_positive) {
    tables.positive = load_half(names.positive_elements, "nomascpos", names.positive_precession, "nomprecpos");
  }
  return tables;
}

}  // namespace kerbonix
