// Loading reads each file to its end once; lookups are binary searches over the lines
// ordered by date, so their cost does not depend on the order of a run's dates.
#include "solution/loaded_tables.h"

#include <algorithm>
#include <limits>

#include "solution/table_date.h"
#include "textio/list_input.h"
#include "textio/file_statements.h"

namespace kerbonix {

namespace {

// Each number is preset to this before a read, so one that the input leaves unset stays NaN
// instead of passing for zero.
constexpr double no_value = std::numeric_limits<double>::quiet_NaN();

struct ElementLine {
  double ecc_cos_peri;
  double ecc_sin_peri;
};

struct PrecessionLine {
  double date;
  double obliquity;
  double precession;
};

// Reads records with read_one until it takes the end-of-file branch; a failure names
// the file and the record.
template <class Read>
void read_records(int unit, const std::string& file, const char* key, Read&& read_one) {
  // Counted up before each read, so a failing read reports its own line, the first being 1.
  std::uint64_t line = 0;
  try {
    open_unit(unit, file, OpenStatus::old);
    while (true) {
      ++line;
      if (!read_one()) break;
    }
    close_unit(unit);
  } catch (const IoFailure& failure) {
    // A failed read leaves its unit open, so the units are closed before the failure goes on to
    // the caller.
    close_all_units_quietly();
    throw TableFileFailure{file, key, failure.statement == Statement::open ? 0 : line, failure};
  }
}

// Weight 0 gives a and weight 1 gives b: between 2 and 4, a weight of 0.25 gives 2.5.
double between(double a, double b, double weight) { return a + (b - a) * weight; }

}  // namespace

LoadedHalf::LoadedHalf(std::vector<TableLine> lines) : lines_(std::move(lines)) {
  // A NaN date is never a table date; the rest in date order, lines of one date in file order.
  std::erase_if(lines_, [](const TableLine& line) { return line.date_kyr != line.date_kyr; });
  // NaN dates had to go first: they compare false with everything, which breaks the strict
  // ordering that the sort and the binary search rely on.
  std::stable_sort(lines_.begin(), lines_.end(),
                   [](const TableLine& a, const TableLine& b) { return a.date_kyr < b.date_kyr; });
}

std::optional<Orbit> LoadedHalf::orbit_at(double date_kyr, bool interpolate) const {
  if (date_kyr != date_kyr) return std::nullopt;
  // The search starts one tolerance early, so a line just before the date still matches: for -5 it
  // starts at -5.000001 and finds a line at -5.0000005. Of several lines with one date it takes
  // the first.
  const auto later = std::lower_bound(lines_.begin(), lines_.end(), date_kyr - table_date_tolerance_kyr,
                                      [](const TableLine& line, double date) { return line.date_kyr < date; });
  if (later != lines_.end() && is_table_date(date_kyr, later->date_kyr)) return widen(later->values);
  // Nothing is extrapolated: a date before the first line or after the last has no orbit, nor has
  // any date in an empty half.
  if (!interpolate || later == lines_.end() || later == lines_.begin()) return std::nullopt;
  const TableLine& before = *(later - 1);
  const Orbit a = widen(before.values);
  const Orbit b = widen(later->values);
  // With no match, one line lies more than the tolerance before the date and the other more than
  // the tolerance after it, so the divisor cannot be zero. Date -9.25 between lines at -10 and -9
  // gets weight 0.75.
  const double weight = (date_kyr - before.date_kyr) / (later->date_kyr - before.date_kyr);
  return Orbit{between(a.ecc_cos_peri, b.ecc_cos_peri, weight), between(a.ecc_sin_peri, b.ecc_sin_peri, weight),
               between(a.obliquity, b.obliquity, weight), between(a.precession, b.precession, weight)};
}

LoadedHalf load_half(const std::string& element_file, const char* element_key, const std::string& precession_file,
                     const char* precession_key, int element_unit, int precession_unit) {
  std::vector<ElementLine> elements;
  read_records(element_unit, element_file, element_key, [&] {
    double date = no_value, discarded = no_value;
    ElementLine line{no_value, no_value};
    // The element line's own date is read only to get past it; the date that counts comes from the
    // precession file.
    if (!read_list(element_unit, {date, line.ecc_cos_peri, line.ecc_sin_peri, discarded, discarded}, AtEnd::branch)) {
      return false;
    }
    elements.push_back(line);
    return true;
  });
  std::vector<PrecessionLine> precession;
  read_records(precession_unit, precession_file, precession_key, [&] {
    PrecessionLine line{no_value, no_value, no_value};
    if (!read_list(precession_unit, {line.date, line.obliquity, line.precession}, AtEnd::branch)) return false;
    precession.push_back(line);
    return true;
  });

  std::vector<TableLine> lines;
  // Lines pair up by position alone, and the surplus of the longer file is dropped: 5 element
  // lines and 3 precession lines give 3 pairs.
  const std::size_t count = std::min(elements.size(), precession.size());
  lines.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    lines.push_back({precession[i].date,
                     {static_cast<float>(elements[i].ecc_cos_peri), static_cast<float>(elements[i].ecc_sin_peri),
                      static_cast<float>(precession[i].obliquity), static_cast<float>(precession[i].precession)}});
  }
  return LoadedHalf(std::move(lines));
}

// A half that is not needed stays empty, so its files are never opened and its lookups find
// nothing.
LoadedTables load_tables(const TableNames& names, bool need_negative, bool need_positive) {
  LoadedTables tables;
  if (need_negative) {
    tables.negative = load_half(names.negative_elements, "nomascneg", names.negative_precession, "nomprecneg",
                                negative_elements_unit, negative_precession_unit);
  }
  if (need_positive) {
    tables.positive = load_half(names.positive_elements, "nomascpos", names.positive_precession, "nomprecpos",
                                positive_elements_unit, positive_precession_unit);
  }
  return tables;
}

}  // namespace kerbonix
