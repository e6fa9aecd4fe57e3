// What a heat map shows: cells of a field, reduced to what the plot's pixels can hold
// without losing an extreme, the colour range and the contour levels.
#pragma once

#include <string>
#include <vector>

#include "plot/grid_view.h"

namespace kerbonix::plot {

struct HeatMap {
  std::string title;
  std::string value_title;  // "Insolation (W/m²)"
  std::string value_unit;   // "W/m²"; empty for a pure number
  GridAxis x;
  GridAxis y;
  std::vector<double> xs;  // cell centres, ascending
  std::vector<double> ys;
  std::vector<double> x_edges;  // cell bounds: xs.size() + 1 of them, latitudes within ±90°
  std::vector<double> y_edges;
  std::vector<double> values;  // row by row, as in GridField
  double low;                  // the smallest and largest finite value
  double high;
  double contour_step;  // 0 when no contour lines help
  std::vector<double> contour_levels;
  bool has_missing;
};

// The heat map of a field with at most `columns` cells across and `rows` up: where the
// grid has more, neighbouring cells are merged into one showing the value of the group
// farthest from the field's mean, so that peaks and troughs stay visible.
HeatMap build_heat_map(const GridView& view, const GridField& field, int columns, int rows);

}  // namespace kerbonix::plot
