// The orbital tables of one run: the element and precession files of each half
// (units 11, 12 for dates up to 0; 13, 14 after 0), opened on first need, and the
// two lookups that find the orbit of a date in them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "solution/orbital_values.h"

namespace kerbonix {

inline constexpr int negative_elements_unit = 11;
inline constexpr int negative_precession_unit = 12;
inline constexpr int positive_elements_unit = 13;
inline constexpr int positive_precession_unit = 14;

// One half of the tables: an element file and its parallel precession file, read in
// lockstep from where the previous lookup of the run left them. Nothing of the files
// is kept in memory; the pair only learns, once it has read a precession file to its
// end in line order, whether its dates run in the order of the half.
class TablePair {
 public:
  enum class Half { negative, positive };  // negative files: most recent date first

  TablePair(Half half, int element_unit, int precession_unit);

  bool is_open() const { return opened_; }
  // Opens the element file, then the precession file, both as existing files.
  void open(std::string_view element_file, std::string_view precession_file);

  // Finds the line of date t (years), the first whose date is t within the table-date
  // tolerance, and stores its four values, rounded to 32 bits.
  // When no line holds t, the record gets NaN, both files return to where the search
  // began, and the result is false.
  bool seek(double t, OrbitalValues& record);

  // Drops what the pair learnt, after its units were closed: the next run starts afresh.
  void forget();

  // Line pairs the searches have read since the pair was opened.
  std::uint64_t line_pairs_read() const { return line_pairs_read_; }

 private:
  enum class Order { unknown, ordered, unordered };

  struct Position {
    std::uint64_t element;
    std::uint64_t precession;
  };

  bool find_line(double x, Position start);
  bool search_back(double x, Position start);
  bool search_from_first_line(double x, Position start);
  bool read_date_pair(double& date);
  bool reread_matched_line(OrbitalValues& record);
  void note_order(std::uint64_t from, bool read, double date);
  bool comes_before(double earlier, double later) const;
  Position position() const;
  void restore(Position position);
  void step_back();

  Half half_;
  int element_unit_;
  int precession_unit_;
  bool opened_ = false;
  std::uint64_t line_pairs_read_ = 0;

  // The precession file's lines before checked_end_ were read one after the other from
  // its first line, their dates in the order of the half; last_checked_ is the last one.
  Order order_ = Order::unknown;
  std::uint64_t checked_end_ = 0;
  bool checked_any_ = false;
  double last_checked_ = 0.0;
};

// The names of the four files, as the parameter file gives them.
struct TableNames {
  std::string negative_elements;    // nomascneg
  std::string negative_precession;  // nomprecneg
  std::string positive_elements;    // nomascpos
  std::string positive_precession;  // nomprecpos
};

class TableSet {
 public:
  explicit TableSet(const TableNames& names) : names_(names) {}

  // Looks up the orbit of t (years): opens t's pair on its first need in this run
  // (t <= 0: the negative-time files), then runs that half's lookup. Returns false
  // when the tables do not hold t; the record then holds NaN.
  bool look_up(double t, OrbitalValues& record);

  // Closes units 11, 12, 13 and 14 in this order; units this run did not open are skipped.
  // The next run reads its tables from their first lines again.
  void close();

  // Line pairs the searches of this run have read: what its lookups cost.
  std::uint64_t line_pairs_read() const { return negative_.line_pairs_read() + positive_.line_pairs_read(); }

 private:
  bool seek_negative_elements(double t, OrbitalValues& record);
  bool seek_positive_elements(double t, OrbitalValues& record);

  const TableNames& names_;
  TablePair negative_{TablePair::Half::negative, negative_elements_unit, negative_precession_unit};
  TablePair positive_{TablePair::Half::positive, positive_elements_unit, positive_precession_unit};
};

}  // namespace kerbonix
