// The time column is read in thousands of years by moving its decimal exponent;
// the angles are taken to radians, the Sun's perihelion to the Earth's, after their checks.
#include "tables/orbit_columns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "astro/degrees.h"
#include "decimal/decimal_text.h"
#include "decimal/number_fields.h"
#include "series/orbital_series.h"
#include "tables/column_text.h"

namespace kerbonix::tables {
namespace {

// Turns the text of an orbit table into dated orbits with dates in thousands of years and angles
// in radians. The first content line, after a description block if there is one, settles whether
// there is a header row and how lines are split; the four quantities are then bound to column
// indices once, and each data line is read through them. The current line's fields and number are
// shared state that the readers and the error messages both use, so a line must be fully handled
// before the next is fetched. A bad value throws with its line number; only a suspicious
// perihelion ends as a warning.
enum Quantity { time_column, eccentricity_column, obliquity_column, perihelion_column };
constexpr std::array<const char*, 4> quantity_names = {"time", "eccentricity", "obliquity", "perihelion"};

using Columns = std::array<std::size_t, 4>;  // from 0, in the order of Quantity

// A lone quote mark is shorter than two characters and stays as it is; quotes inside the name are
// not touched.
std::string_view unquoted(std::string_view field) {
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') return field.substr(1, field.size() - 2);
  return field;
}

// "Obl [deg]" without its unit: "Obl".
std::string_view without_unit(std::string_view name) {
  if (!name.ends_with(']')) return name;
  // The last bracket counts, so "A [b] [deg]" gives "A [b]".
  const std::size_t open = name.rfind('[');
  if (open == std::string_view::npos) return name;
  std::string_view before = name.substr(0, open);
  while (before.ends_with(' ')) before.remove_suffix(1);
  return before;
}

class Reader {
 public:
  Reader(const ColumnSpec& chosen, std::string_view source) : chosen_(chosen), source_(source) {}

  OrbitColumns read(std::string_view text) {
    ContentLines lines(text);
    std::string_view line;
    if (!lines.next(line_number_, line)) fail_file("holds no data line");
    if (skip_description(lines, line) && !lines.next(line_number_, line)) fail_file("holds no data line");
    split_fields(line, fields_);
    // One field that reads as a number is enough to make this a data line.
    const bool header = std::none_of(fields_.begin(), fields_.end(),
                                     [](std::string_view field) { return read_decimal(field).has_value(); });
    // The split is decided here for the whole text; without a header row, split_fields stays in
    // use even if lines hold tabs.
    tab_separated_ = header && line.find('\t') != std::string_view::npos;
    if (tab_separated_) split_tab_fields(line, fields_);
    resolve_columns(header);
    OrbitColumns read;
    // Without a header the first line is itself data, and must be read before the loop refills
    // fields_.
    if (!header) read.dates.push_back(read_fields());
    while (lines.next(line_number_, line)) {
      if (tab_separated_) split_tab_fields(line, fields_);
      else split_fields(line, fields_);
      read.dates.push_back(read_fields());
      if (read.dates.size() >= 2) check_order(read.dates);
    }
    if (read.dates.empty()) fail_file("holds a header row and no data line");
    if (!degrees_like_perihelion_.empty()) read.warnings.push_back(degrees_like_perihelion_);
    return read;
  }

 private:
  [[noreturn]] void fail_file(const std::string& message) const {
    throw std::runtime_error(std::string(source_) + ": " + message);
  }
  // Shared by fail, which throws the message, and by the perihelion warning, which keeps it.
  std::string at_line(const std::string& message) const {
    return std::string(source_) + ", line " + std::to_string(line_number_) + ": " + message;
  }
  [[noreturn]] void fail(const std::string& message) const { throw std::runtime_error(at_line(message)); }

  // Passes over a description block that begins on this first line; true when there was one.
  bool skip_description(ContentLines& lines, std::string_view first_line) {
    const std::size_t start = first_line.find_first_not_of(" \t");
    if (first_line.substr(start, 2) != "/*") return false;
    if (first_line.find("*/", start + 2) != std::string_view::npos) return true;
    // skip_through is handed line_number_ itself, so the opening line is kept for the error to
    // point at.
    const std::size_t block_line = line_number_;
    if (!lines.skip_through("*/", line_number_)) {
      line_number_ = block_line;
      fail("the description that begins here with /* has no end */");
    }
    return true;
  }

  void resolve_columns(bool header) {
    const std::array<const ColumnRef*, 4> refs = {&chosen_.time, &chosen_.eccentricity, &chosen_.obliquity,
                                                  &chosen_.perihelion};
    for (std::size_t q = 0; q < refs.size(); ++q) {
      const ColumnRef& ref = *refs[q];
      // Positions count from 1 and 0 means "by name": position 3 becomes index 2.
      if (ref.position > 0) {
        columns_[q] = ref.position - 1;
        continue;
      }
      if (!header) fail("--columns names the column \"" + ref.name + "\", but this first line is no header row");
      const auto named = [&](std::string_view field) {
        const std::string_view name = unquoted(field);
        return name == ref.name || without_unit(name) == ref.name;
      };
      const auto found = std::find_if(fields_.begin(), fields_.end(), named);
      if (found == fields_.end()) fail("the header row has no column \"" + ref.name + "\"");
      // A name must fit one column only. "Obl" fits both "Obl [deg]" and "Obl [rad]" and is
      // refused, while the full "Obl [deg]" picks one.
      if (std::find_if(found + 1, fields_.end(), named) != fields_.end()) {
        fail("the header row has two columns \"" + ref.name + "\"");
      }
      columns_[q] = static_cast<std::size_t>(found - fields_.begin());
    }
    // Indices 0, 1, 4 and 2 need 5 fields; read_fields checks this before number and text_of index
    // into fields_.
    needed_fields_ = *std::max_element(columns_.begin(), columns_.end()) + 1;
  }

  std::string column_name(Quantity q) const {
    return "column " + std::to_string(columns_[q] + 1) + " (" + quantity_names[q] + ")";
  }

  double number(Quantity q, int power = 0) const {
    const std::string_view field = fields_[columns_[q]];
    if (field.empty()) fail(column_name(q) + " is empty");
    const auto value = read_decimal(field, power);
    if (!value) fail(column_name(q) + ": \"" + std::string(field) + "\" is not a number");
    return *value;
  }

  std::string text_of(Quantity q) const { return std::string(fields_[columns_[q]]); }

  ImportedOrbit read_fields() {
    if (fields_.size() < needed_fields_) {
      fail(std::to_string(fields_.size()) + " columns, but --columns reads column " + std::to_string(needed_fields_));
    }
    ImportedOrbit orbit;
    orbit.line = line_number_;
    // A power of ten for read_decimal: 12500 years reads as 12.5, and 1.25 million years as 1250.
    const int power = chosen_.time_unit == TimeUnit::years ? -3 : chosen_.time_unit == TimeUnit::myr ? 3 : 0;
    const double date = number(time_column, power);
    // Adding 0.0 makes a date 0 counted backwards a plain 0.
    orbit.date_kyr = (chosen_.past_positive ? -date : date) + 0.0;

    orbit.eccentricity = number(eccentricity_column);
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(orbit.eccentricity >= 0.0 && orbit.eccentricity < 1.0)) {
      fail("eccentricity " + text_of(eccentricity_column) + " is outside [0, 1)");
    }

    const bool obliquity_in_degrees = chosen_.obliquity_unit == AngleUnit::degrees;
    const double obliquity = number(obliquity_column);
    // The limit is taken in the column's own unit, before conversion; exactly 90 degrees passes.
    if (!(obliquity >= 0.0 && obliquity <= (obliquity_in_degrees ? 90.0 : radians_from_degrees(90.0)))) {
      fail("obliquity " + text_of(obliquity_column) + (obliquity_in_degrees ? " deg" : " rad") +
           " is outside 0 to 90 degrees");
    }
    orbit.obliquity_rad = obliquity_in_degrees ? radians_from_degrees(obliquity) : obliquity;

    const bool perihelion_in_degrees = chosen_.perihelion_unit == AngleUnit::degrees;
    double perihelion = number(perihelion_column);
    // The Earth's longitude lies within 2 pi; the Sun's, the Earth's + pi, within 3 pi.
    const double radians_limit = chosen_.sun_perihelion ? 3.0 * pi : 2.0 * pi;
    // Only the first such line is kept, and reading goes on. A value of 102.9 read as radians is
    // far beyond 2 pi, about 6.28.
    if (!perihelion_in_degrees && std::fabs(perihelion) > radians_limit && degrees_like_perihelion_.empty()) {
      degrees_like_perihelion_ = at_line("perihelion " + text_of(perihelion_column) + " lies beyond " +
                                         (chosen_.sun_perihelion ? "3 pi" : "2 pi") +
                                         ", but --columns reads it in radians; for degrees, give perihelion=" +
                                         std::to_string(columns_[perihelion_column] + 1) + ":deg (first line only)");
    }
    // The half turn is taken off in the column's unit, before conversion: 282.9 degrees becomes
    // 102.9, about 1.796 rad. The result is not wrapped, so 10 becomes -170.
    if (chosen_.sun_perihelion) perihelion -= perihelion_in_degrees ? 180.0 : pi;
    orbit.perihelion_rad = perihelion_in_degrees ? radians_from_degrees(perihelion) : perihelion;
    return orbit;
  }

  // Needs at least two dates, and runs after each one is added, so comparing the newest step with
  // the first covers the whole list.
  void check_order(const std::vector<ImportedOrbit>& dates) const {
    const std::size_t n = dates.size();
    const double first_step = dates[1].date_kyr - dates[0].date_kyr;
    const double step = dates[n - 1].date_kyr - dates[n - 2].date_kyr;
    if (step == 0.0) fail("date " + text_of(time_column) + " comes a second time; the dates must be strictly monotone");
    // The first step cannot be 0 here, since the second date would already have failed above. With
    // past_positive, dates 0, 1, 2 are stored as 0, -1, -2, yet the message says they increase.
    if ((step > 0.0) != (first_step > 0.0)) {
      // Said in the file's own counting of time.
      const bool increasing_in_file = (first_step > 0.0) != chosen_.past_positive;
      fail("date " + text_of(time_column) + " breaks the order of the dates, which " +
           (increasing_in_file ? "increase" : "decrease") + " from the first two on; they must keep to one direction");
    }
  }

  // A reference, like the view source_ below: both must outlive the Reader.
  const ColumnSpec& chosen_;
  std::string_view source_;
  std::size_t line_number_ = 0;
  bool tab_separated_ = false;
  // Views of the current line, refilled for each one; messages quote the original text from here.
  std::vector<std::string_view> fields_;
  Columns columns_{};
  std::size_t needed_fields_ = 0;
  std::string degrees_like_perihelion_;  // the warning, at its first line
};

}  // namespace

OrbitColumns read_orbit_columns(std::string_view text, const ColumnSpec& chosen, std::string_view source) {
  return Reader(chosen, source).read(text);
}

}  // namespace kerbonix::tables
