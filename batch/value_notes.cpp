/*
 * Gathers what went wrong at single points of a run, dates without an orbit and monthly means that
 * did not converge, and words it as lines for the user. ValueNotes keeps counts, the first few
 * points and the largest value instead of a full list, so its size stays bounded. Notes gathered
 * separately are merged with add, which must be called in grid order for "the first" to be true.
 * note_lines then needs the same grid, since the notes hold only indices into its axes.
 */
#include "batch/value_notes.h"

#include <algorithm>

#include "decimal/decimal_text.h"

namespace kerbonix::batch {

namespace {

// "date_kyr=-21 latitude_deg=89.5 month=12": the point as its CSV row names it.
std::string point_text(const GridBox& point, const Grid& grid) {
  std::string text;
  const auto axes = grid.dimension_axes();
  for (std::size_t d = 0; d < axes.size(); ++d) {
    // A dimension without an axis has no column to name, but d still counts it, so point[d] stays
    // aligned with the axes.
    if (!axes[d]) continue;
    if (!text.empty()) text += ' ';
    text += std::string(grid_axis(axes[d]->kind).column) + "=" + shortest_decimal(axes[d]->values[point[d]]);
  }
  return text;
}

std::string unconverged_line(const ValueNotes& notes, const Grid& grid, const QuantityRow& quantity) {
  std::string line =
      std::to_string(notes.unconverged) + (notes.unconverged == 1 ? " monthly value did not converge, at "
                                                                  : " monthly values did not converge, the first at ");
  for (std::size_t i = 0; i < notes.first_unconverged.size(); ++i) {
    // Two points are joined as "a and b", three as "a, b and c".
    if (i > 0) line += i + 1 == notes.first_unconverged.size() ? " and " : ", ";
    line += point_text(notes.first_unconverged[i], grid);
  }
  // The unit comes from the quantity's first field, so fields must not be empty.
  const std::string unit(grid_unit(grid_variable(quantity.fields.front().variable).unit).netcdf);
  line += notes.unconverged == 1 ? "; its value " : "; the largest of their values ";
  return line + shortest_decimal(notes.largest_unconverged) + " " + unit;
}

}  // namespace

// date is an index into the grid's time axis, not a date value. Only the first call sets it: 181
// points at index 5, then 181 at index 7, leave 5 and 362.
void ValueNotes::add_without_orbit(std::size_t date, std::uint64_t points) {
  if (!first_date_without_orbit) first_date_without_orbit = date;
  without_orbit += points;
}

void ValueNotes::add_unconverged(const GridBox& point, double value) {
  ++unconverged;
  if (first_unconverged.size() < named_points) first_unconverged.push_back(point);
  // With this argument order a NaN value leaves the maximum as it was, because the comparison with
  // it is false.
  largest_unconverged = std::max(largest_unconverged, value);
}

void ValueNotes::add(const ValueNotes& later) {
  if (later.first_date_without_orbit) add_without_orbit(*later.first_date_without_orbit, later.without_orbit);
  unconverged += later.unconverged;
  // Points already held come first, and later ones only fill the places left up to named_points;
  // the count above still includes them all.
  for (const auto& point : later.first_unconverged) {
    if (first_unconverged.size() < named_points) first_unconverged.push_back(point);
  }
  largest_unconverged = std::max(largest_unconverged, later.largest_unconverged);
}

// Returns no lines when nothing went wrong, and at most two otherwise, the missing orbits before
// the unconverged values.
std::vector<std::string> note_lines(const ValueNotes& notes, const Grid& grid, const QuantityRow& quantity,
                                    const std::string& how_to_get_orbits) {
  std::vector<std::string> lines;
  if (notes.without_orbit > 0) {
    const std::string first_date = shortest_decimal(grid.time.values[notes.first_date_without_orbit.value_or(0)]);
    lines.push_back(std::to_string(notes.without_orbit) +
                    (notes.without_orbit == 1
                         ? " point is NaN: the tables hold no orbit for its date, "
                         : " points are NaN: the tables hold no orbit for their dates, the first ") +
                    first_date + "; " + how_to_get_orbits);
  }
  if (notes.unconverged > 0) lines.push_back(unconverged_line(notes, grid, quantity));
  return lines;
}

}  // namespace kerbonix::batch
