// What a chart of a grid shows: the grid sliced where --at fixes an axis, then either a
// series along its one varying axis or a field over its two.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plot/grid_table.h"
#include "plot/plot_error.h"

namespace kerbonix::plot {

// One --at choice: an axis and the grid value to keep.
struct AxisChoice {
  GridAxis kind;
  double value;
};

// True when a grid value is the chosen one, to a part in 1e9, so that "-21" and "-21.0"
// choose alike.
bool holds_choice(double value, const AxisChoice& choice);

// The refusal of a choice that none of the axis's values holds, naming their range.
PlotUsageError no_such_value(const AxisChoice& choice, const std::vector<double>& values);

struct VaryingAxis {
  GridAxis kind;
  double lowest;  // its smallest value
};

// The refusal of a grid where more than two axes vary, naming them, with a choice that
// would fix the first.
PlotUsageError too_many_axes_vary(const std::vector<VaryingAxis>& varying);

struct FixedAxis {
  GridAxis kind;
  double value;
};

struct GridSeries {
  GridAxis x;
  std::vector<double> xs;      // ascending
  std::vector<double> values;  // one per x; NaN where missing
};

struct GridField {
  GridAxis x;
  GridAxis y;
  std::vector<double> xs;      // ascending
  std::vector<double> ys;      // ascending
  std::vector<double> values;  // row by row: values[j * xs.size() + i] at (xs[i], ys[j]); NaN where missing
};

struct GridView {
  ValueQuantity quantity;
  std::vector<FixedAxis> fixed;  // axes of one value, in the file's order
  std::variant<GridSeries, GridField> shape;
  std::string solution = {};  // as the file names it; empty where it does not
};

// The view of the table after the choices. Throws PlotUsageError when a choice names an
// axis or a value the grid lacks, or when more than two axes vary (naming those it
// could fix); PlotError when two rows hold the same point or no value is finite.
GridView view_grid(const GridTable& table, const std::vector<AxisChoice>& choices);

}  // namespace kerbonix::plot
