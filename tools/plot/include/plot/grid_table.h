// A Kerbonix-batch output as the plotter holds it: one row per grid point, the axis
// values of each row and the value drawn.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "plot/grid_axis.h"

namespace kerbonix::plot {

// What the drawn value is: "insolation" in "W/m²", "energy" in "GJ/m²", ..., and in the
// words of its quantity's row where the file tells them ("daily mean insolation").
struct ValueQuantity {
  std::string name;
  std::string unit;            // empty for a pure number
  std::string long_name = {};  // empty where the file does not tell it
};

struct GridAxisColumn {
  GridAxis kind;
  std::vector<double> values;  // one per row, finite
};

struct GridTable {
  std::vector<GridAxisColumn> axes;
  ValueQuantity quantity;
  std::vector<double> values;  // one per row; NaN where the value is missing
  std::string solution = {};   // where the orbits came from, where the file says it
};

// The quantity of a CSV value column: a variable of the grid files (daily_true_insolation_W_m2
// is insolation in W/m²), with the long name of the quantity's field whose column it is
// (each column is one quantity's), else the column's name without a unit.
ValueQuantity quantity_of_column(const std::string& column);

// The quantity of a NetCDF variable from its name and units attribute ("W m-2"); units
// that are not those of the grid files are shown as written.
ValueQuantity quantity_of_variable(const std::string& name, const std::string& units);

// The position among `names` (a CSV file's value columns or a NetCDF file's data
// variables, in the file's order) of the one that --column names: by that name, or by
// its variable's name in the other kind of grid file (obliquity for obliquity_deg and
// back); the first when none is named. Throws PlotUsageError listing the names.
std::size_t chosen_value(const std::vector<std::string>& names, const std::optional<std::string>& wanted);

// "Insolation (W/m²)", "Eccentricity": the variable and its unit, as an axis reads them.
std::string quantity_title(const ValueQuantity& quantity);

// "Daily mean insolation", or "Insolation" without a long name: as a title begins.
std::string quantity_name(const ValueQuantity& quantity);

}  // namespace kerbonix::plot
