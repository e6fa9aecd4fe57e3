// The table lookups: a search that reads the two files of a half in lockstep onward from
// where the last lookup left them, falling back to the rest of the file when that fails.
#include "solution/table_set.h"

#include <limits>

#include "solution/table_date.h"
#include "textio/file_position.h"
#include "textio/table_reads.h"
#include "textio/file_statements.h"

namespace kerbonix {

namespace {
constexpr double no_value = std::numeric_limits<double>::quiet_NaN();
}  // namespace

TablePair::TablePair(Half half, int element_unit, int precession_unit)
    : half_(half), element_unit_(element_unit), precession_unit_(precession_unit) {}

void TablePair::open(std::string_view element_file, std::string_view precession_file) {
  open_unit(element_unit_, element_file, OpenStatus::old);
  open_unit(precession_unit_, precession_file, OpenStatus::old);
  opened_ = true;
}

void TablePair::forget() { *this = TablePair(half_, element_unit_, precession_unit_); }

bool TablePair::seek(double t, OrbitalValues& record) {
  const double x = t / 1000.0;  // tables count in thousands of years
  const Position start = position();
  if (find_line(x, start) && reread_matched_line(record)) return true;
  restore(start);
  const float none = std::numeric_limits<float>::quiet_NaN();
  record = {none, none, none, none};
  return false;
}

// Leaves both files after the line found. The onward search comes first and alone
// decides every date it can reach; an ordered file lets it stop once past the date.
bool TablePair::find_line(double x, Position start) {
  double y = no_value;
  while (read_date_pair(y)) {
    if (is_table_date(x, y)) return true;
    if (order_ == Order::ordered && comes_before(x, y)) break;
  }
  return order_ == Order::ordered ? search_back(x, start) : search_from_first_line(x, start);
}

// In an ordered file a date before the start is sought backward from it, one line further
// back each time. A read passes over lines without a value (empty or blank ones), so each
// step starts from where the last one stepped back to, not from where its read ended:
// the search moves back over such lines too and ends at the first line.
bool TablePair::search_back(double x, Position start) {
  Position line = start;
  double y = no_value;
  while (line.precession > 0) {
    restore(line);
    step_back();
    line = position();
    if (!read_date_pair(y)) return false;
    if (is_table_date(x, y)) return true;
    if (comes_before(y, x)) return false;
  }
  return false;
}

// In a file of unknown order the date may be anywhere between the first line and the start.
bool TablePair::search_from_first_line(double x, Position start) {
  restore({0, 0});
  double y = no_value;
  while (read_position(precession_unit_) < start.precession && read_date_pair(y)) {
    if (is_table_date(x, y)) return true;
  }
  return false;
}

// The date of the next element line (read, never compared), then that of the next
// precession line; false at the end of either file.
bool TablePair::read_date_pair(double& date) {
  const std::uint64_t from = read_position(precession_unit_);
  date = no_value;
  const bool read = read_reals(element_unit_, {nullptr}) && read_reals(precession_unit_, {&date});
  if (read) ++line_pairs_read_;
  note_order(from, read, date);
  return read;
}

// Steps back over the line pair found, reads its values and leaves the files where the
// next date of a run stepping forward in file order is read first.
bool TablePair::reread_matched_line(OrbitalValues& record) {
  // The negative files go back over two lines after the reread: the line itself and the one before.
  const AfterReread after = half_ == Half::negative ? AfterReread::step_back : AfterReread::stay;
  double ecc_cos_peri = no_value, ecc_sin_peri = no_value, obliquity = no_value, precession = no_value;
  if (!reread_reals(element_unit_, {nullptr, &ecc_cos_peri, &ecc_sin_peri, nullptr, nullptr}, after) ||
      !reread_reals(precession_unit_, {nullptr, &obliquity, &precession}, after)) {
    return false;
  }
  if (half_ == Half::negative) {
    backspace_line(element_unit_);
    backspace_line(precession_unit_);
  }
  record.ecc_cos_peri = static_cast<float>(ecc_cos_peri);
  record.ecc_sin_peri = static_cast<float>(ecc_sin_peri);
  record.obliquity = static_cast<float>(obliquity);
  record.precession = static_cast<float>(precession);
  return true;
}

// Extends the in-order prefix by a read that starts where it ends; reaching the end of
// the pair from there shows the whole file in order.
void TablePair::note_order(std::uint64_t from, bool read, double date) {
  if (order_ != Order::unknown || from != checked_end_) return;
  if (!read) {
    order_ = Order::ordered;
    return;
  }
  if (checked_any_ && !comes_before(last_checked_, date)) {
    order_ = Order::unordered;
    return;
  }
  checked_end_ = read_position(precession_unit_);
  checked_any_ = true;
  last_checked_ = date;
}

bool TablePair::comes_before(double earlier, double later) const {
  return half_ == Half::negative ? earlier > later : earlier < later;
}

TablePair::Position TablePair::position() const {
  return {read_position(element_unit_), read_position(precession_unit_)};
}

void TablePair::restore(Position position) {
  restore_position(element_unit_, position.element);
  restore_position(precession_unit_, position.precession);
}

void TablePair::step_back() {
  backspace_line(element_unit_);
  backspace_line(precession_unit_);
}

bool TableSet::look_up(double t, OrbitalValues& record) {
  return t <= 0.0 ? seek_negative_elements(t, record) : seek_positive_elements(t, record);
}

bool TableSet::seek_negative_elements(double t, OrbitalValues& record) {
  if (!negative_.is_open()) negative_.open(names_.negative_elements, names_.negative_precession);
  return negative_.seek(t, record);
}

bool TableSet::seek_positive_elements(double t, OrbitalValues& record) {
  if (!positive_.is_open()) positive_.open(names_.positive_elements, names_.positive_precession);
  return positive_.seek(t, record);
}

void TableSet::close() {
  for (int number :
       {negative_elements_unit, negative_precession_unit, positive_elements_unit, positive_precession_unit}) {
    close_unit(number);
  }
  negative_.forget();
  positive_.forget();
}

}  // namespace kerbonix
