// Rows are kept where every chosen axis holds its value; an axis left with one value is
// fixed; the others vary.
#include "plot/grid_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plot/latitude_text.h"
#include "plot/plot_error.h"

namespace kerbonix::plot {
namespace {

// The vertical axis of a field, first choice first; the other axis runs across.
constexpr GridAxis vertical_preference[] = {
    GridAxis::latitude,     GridAxis::true_longitude, GridAxis::mean_longitude, GridAxis::month,
    GridAxis::calendar_day, GridAxis::calendar_month, GridAxis::angular_month,  GridAxis::time};

// Looks only at the given rows, so the result shrinks as choices remove rows. Equality is exact:
// two values that differ by rounding stay two.
std::vector<double> distinct_sorted(const std::vector<double>& column, const std::vector<std::size_t>& rows) {
  std::vector<double> values;
  values.reserve(rows.size());
  for (std::size_t row : rows) values.push_back(column[row]);
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

// The value must be in the list; otherwise this is merely the place where it would be inserted,
// which can be past the end. Callers satisfy this by building the list from the same column and
// rows that they look up.
std::size_t index_of(const std::vector<double>& sorted, double value) {
  return static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin());
}

std::string axis_list(const std::vector<GridAxis>& axes) {
  std::string list;
  for (GridAxis axis : axes) list += (list.empty() ? "" : ", ") + std::string(short_name(axis));
  return list;
}

const GridAxisColumn& axis_of(const GridTable& table, GridAxis kind) {
  for (const GridAxisColumn& axis : table.axes) {
    if (axis.kind == kind) return axis;
  }
  std::vector<GridAxis> all;
  for (const GridAxisColumn& axis : table.axes) all.push_back(axis.kind);
  throw PlotUsageError("--at " + std::string(short_name(kind)) + ": the grid has no such axis (its axes: " +
                       (all.empty() ? std::string("none") : axis_list(all)) + ")");
}

// Places every kept row in the cells, of which there are `cells`; no cell twice.
std::vector<double> values_in_cells(const GridTable& table, const std::vector<std::size_t>& rows, std::size_t cells,
                                    const auto& cell_of) {
  // A cell that no row fills stays NaN, so a grid with gaps is accepted and the gaps read as
  // missing values.
  std::vector<double> values(cells, std::numeric_limits<double>::quiet_NaN());
  std::vector<bool> filled(cells, false);
  for (std::size_t row : rows) {
    // cell_of must return an index below cells, as it is used without a check.
    const std::size_t cell = cell_of(row);
    // The number reported is the row's index plus 2, so the first row is called row 2.
    if (filled[cell]) throw PlotError("two rows for the same grid point (row " + std::to_string(row + 2) + ")");
    filled[cell] = true;
    values[cell] = table.values[row];
  }
  return values;
}

}  // namespace

bool holds_choice(double value, const AxisChoice& choice) {
  // The tolerance is absolute for small choices and relative for large ones: 1e-9 for a choice of
  // 0.5, but 1e-6 for 1000. A NaN value satisfies no choice.
  return std::fabs(value - choice.value) <= 1e-9 * std::max(1.0, std::fabs(choice.value));
}

// Builds the error and leaves the throwing to the caller. The list must not be empty, since the
// first axis and its lowest value supply the example in the message.
PlotUsageError too_many_axes_vary(const std::vector<VaryingAxis>& varying) {
  std::vector<GridAxis> kinds;
  for (const VaryingAxis& axis : varying) kinds.push_back(axis.kind);
  return PlotUsageError(std::to_string(varying.size()) + " axes vary (" + axis_list(kinds) +
                        "): fix all but two with --at AXIS=VALUE, such as --at " +
                        std::string(short_name(varying.front().kind)) + "=" + shortest_number(varying.front().lowest));
}

PlotUsageError no_such_value(const AxisChoice& choice, const std::vector<double>& values) {
  const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
  // For an empty list both iterators are the end, so they are read only when there are values.
  const std::string range =
      values.empty() ? "none" : "from " + shortest_number(*lowest) + " to " + shortest_number(*highest);
  return PlotUsageError("--at " + std::string(short_name(choice.kind)) + "=" + shortest_number(choice.value) +
                        ": no such value in the grid (values " + range + ")");
}

GridView view_grid(const GridTable& table, const std::vector<AxisChoice>& choices) {
  // Rows are handled as indices into the table's columns, so filtering leaves the table itself
  // untouched.
  std::vector<std::size_t> rows(table.values.size());
  for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = row;
  // Each choice works on the rows that the earlier ones left, so a value that exists in the grid
  // can still be refused when no remaining row has it.
  for (std::size_t c = 0; c < choices.size(); ++c) {
    const AxisChoice& choice = choices[c];
    for (std::size_t earlier = 0; earlier < c; ++earlier) {
      if (choices[earlier].kind == choice.kind) {
        throw PlotUsageError("--at " + std::string(short_name(choice.kind)) + " given twice");
      }
    }
    const GridAxisColumn& axis = axis_of(table, choice.kind);
    // Collected before the rows are removed, so that the error can still give the range that was
    // available.
    const std::vector<double> values = distinct_sorted(axis.values, rows);
    std::erase_if(rows, [&](std::size_t row) { return !holds_choice(axis.values[row], choice); });
    if (rows.empty()) throw no_such_value(choice, values);
  }

  GridView view;
  view.quantity = table.quantity;
  view.solution = table.solution;
  std::vector<const GridAxisColumn*> varying;
  std::vector<std::vector<double>> varying_values;
  for (const GridAxisColumn& axis : table.axes) {
    std::vector<double> values = distinct_sorted(axis.values, rows);
    // An axis that the caller chose and one that has a single value anyway are treated alike: both
    // end up fixed. With no rows left, the list is empty and the axis is neither fixed nor
    // varying.
    if (values.size() == 1) {
      view.fixed.push_back({axis.kind, values.front()});
    } else if (!values.empty()) {
      varying.push_back(&axis);
      varying_values.push_back(std::move(values));
    }
  }
  if (varying.size() > 2) {
    std::vector<VaryingAxis> axes;
    for (std::size_t v = 0; v < varying.size(); ++v) axes.push_back({varying[v]->kind, varying_values[v].front()});
    throw too_many_axes_vary(axes);
  }
  // This is also true when there are no rows at all, so an empty table stops here. It comes after
  // the count of axes, so a slice with too many varying axes gets that message first.
  if (std::none_of(rows.begin(), rows.end(), [&](std::size_t row) { return std::isfinite(table.values[row]); })) {
    throw PlotError("no value to plot (no finite value in the grid or its slice)");
  }

  if (varying.size() == 2) {
    // An axis missing from the preference list ranks after all that are in it.
    const auto rank = [](GridAxis kind) {
      return std::find(std::begin(vertical_preference), std::end(vertical_preference), kind) -
             std::begin(vertical_preference);
    };
    // The lower rank runs upwards: for latitude (0) and month (3), latitude is vertical whichever
    // comes first in the table. On equal ranks, as for two unlisted axes, the table's first axis
    // is vertical.
    const std::size_t y = rank(varying[0]->kind) <= rank(varying[1]->kind) ? 0 : 1;
    const std::size_t x = 1 - y;
    GridField field{varying[x]->kind, varying[y]->kind, varying_values[x], varying_values[y], {}};
    // Values are stored row by row, with x running fastest: with 3 xs, the point at y index 2 and
    // x index 1 goes to cell 2 * 3 + 1 = 7. The field gets its xs and ys first because the lambda
    // reads them.
    field.values = values_in_cells(table, rows, field.xs.size() * field.ys.size(), [&](std::size_t row) {
      return index_of(field.ys, varying[y]->values[row]) * field.xs.size() +
             index_of(field.xs, varying[x]->values[row]);
    });
    view.shape = std::move(field);
    return view;
  }
  // One varying axis, or none: a series along it, or along the first fixed axis.
  if (varying.empty() && view.fixed.empty()) throw PlotError("no axis to plot against");
  GridSeries series;
  if (varying.empty()) {
    series.x = view.fixed.front().kind;
    series.xs = {view.fixed.front().value};
    // The axis now runs along x, so it is taken out of the fixed ones and is not named again in
    // titles or labels. Its kind and value have to be copied before this.
    view.fixed.erase(view.fixed.begin());
  } else {
    series.x = varying.front()->kind;
    series.xs = varying_values.front();
  }
  const GridAxisColumn& x_axis = axis_of(table, series.x);
  // Here two rows at the same x agree on every axis of the table, so values_in_cells reports them
  // as duplicates instead of letting the later one win.
  series.values = values_in_cells(table, rows, series.xs.size(),
                                  [&](std::size_t row) { return index_of(series.xs, x_axis.values[row]); });
  view.shape = std::move(series);
  return view;
}

}  // namespace kerbonix::plot
