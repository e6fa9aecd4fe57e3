/*
 * Formats the header and data lines of a run's output file, headed or bare as the layout says.
 * write_headers comes first, then write_result_line once per date, both on a unit that the caller
 * has already opened.
 */
#include "driver/output_layout.h"

#include "textio/fixed_output.h"
#include "textio/list_output.h"

namespace kerbonix {

namespace {

constexpr FieldFormat fixed(const OutputField& field) { return F(field.width, field.decimals); }

// The place of the run: its title, then the latitude and the longitude or month as typed.
void write_place(int unit, std::string_view title, double latitude_deg, double second) {
  write_list(unit, {title});
  write_fixed(unit, {fixed(place_latitude_field), X(place_second_field.blanks_before), fixed(place_second_field)},
              {latitude_deg, second});
}

// The annual run has no place, and write_headers skips the place lines for it, so the 0.0 at the
// end is not written.
double second_place_value(const RunRequest& request) {
  switch (request.kind) {
    case RunKind::true_longitude:
      return request.true_longitude_deg;
    case RunKind::mean_longitude:
      return request.mean_longitude_deg;
    case RunKind::monthly:
      return static_cast<double>(request.month);
    case RunKind::annual_global:
      break;
  }
  return 0.0;
}

}  // namespace

void write_headers(int unit, OutputLayout layout, const RunRequest& request) {
  if (layout == OutputLayout::bare) return;
  if (request.kind != RunKind::annual_global) {
    write_place(unit, place_title(request.kind), request.latitude_deg, second_place_value(request));
  }
  write_list(unit, {column_titles});
}

void write_result_line(int unit, OutputLayout layout, double t, double value) {
  if (layout == OutputLayout::bare) {
    write_fixed(unit, {fixed(value_field)}, {value});
  } else {
    // t is in years but the column counts thousands of years, so -21000 is passed on as -21.
    write_fixed(unit, {X(date_field.blanks_before), fixed(date_field), fixed(value_field)},
                {t * thousand_years_per_year, value});
  }
}

}  // namespace kerbonix
