// Through the NetCDF C library: the coordinates read whole, the variable only over the
// slice as doubles, a numeric _FillValue turned into NaN, and one row per point with the
// last dimension fastest.
#include "plot/batch_netcdf.h"

#include <netcdf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "plot/plot_error.h"

namespace kerbonix::plot {
namespace {

// Reads one variable of a NetCDF grid into a table with one row per point. NetcdfFile owns the
// open handle and turns failed library calls into PlotError; it cannot be copied, since two owners
// would close the same id. read_batch_netcdf picks the variable, reads the coordinates of its
// dimensions, narrows them to the slice, and only then reads that block of values. Last, it
// spreads the coordinates over the rows in the order in which the library delivered the values.
class NetcdfFile {
 public:
  explicit NetcdfFile(const std::filesystem::path& path) : name_(path.string()) {
    // When the open fails, the throw leaves the constructor and the destructor does not run, so
    // there is no handle to close.
    check(nc_open(name_.c_str(), NC_NOWRITE, &id_));
  }
  ~NetcdfFile() {
    // The status is dropped because a destructor must not throw; the file is open for reading
    // only, so no written data can be lost here.
    if (id_ >= 0) nc_close(id_);
  }
  NetcdfFile(const NetcdfFile&) = delete;
  NetcdfFile& operator=(const NetcdfFile&) = delete;

  int id() const { return id_; }
  void check(int status) const {
    if (status != NC_NOERR) throw PlotError(name_ + ": " + nc_strerror(status));
  }
  [[noreturn]] void reject(const std::string& what) const {
    throw PlotError(name_ + ": not a Kerbonix-batch NetCDF file (" + what + ")");
  }

 private:
  std::string name_;
  int id_ = -1;
};

// An attribute that cannot be looked up gives "", so units, long_name and solution are optional.
// One that exists but holds numbers fails in the text read and throws. Trailing NULs are cut,
// since some writers store the terminator of a C string.
std::string text_attribute(const NetcdfFile& file, int variable, const char* name) {
  std::size_t length = 0;
  if (nc_inq_attlen(file.id(), variable, name, &length) != NC_NOERR) return "";
  std::string text(length, '\0');
  file.check(nc_get_att_text(file.id(), variable, name, text.data()));
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

// By NetCDF convention a coordinate variable has exactly one dimension and bears its name; every
// other variable counts as data that can be drawn.
bool is_coordinate_variable(const NetcdfFile& file, int variable) {
  int dimensions = 0;
  file.check(nc_inq_varndims(file.id(), variable, &dimensions));
  if (dimensions != 1) return false;
  int dimension = 0;
  char variable_name[NC_MAX_NAME + 1];
  char dimension_name[NC_MAX_NAME + 1];
  file.check(nc_inq_vardimid(file.id(), variable, &dimension));
  file.check(nc_inq_varname(file.id(), variable, variable_name));
  file.check(nc_inq_dimname(file.id(), dimension, dimension_name));
  return std::string(variable_name) == dimension_name;
}

// The first choice of that axis, if any; view_grid refuses a second one.
const AxisChoice* choice_of(const std::vector<AxisChoice>& slice, GridAxis kind) {
  for (const AxisChoice& choice : slice) {
    if (choice.kind == kind) return &choice;
  }
  return nullptr;
}

}  // namespace

GridTable read_batch_netcdf(const std::filesystem::path& path, const std::optional<std::string>& column,
                            const std::vector<AxisChoice>& slice, VaryingAxes varying_axes) {
  const NetcdfFile file(path);
  int variables = 0;
  file.check(nc_inq_nvars(file.id(), &variables));
  std::vector<int> data_variables;
  std::vector<std::string> data_names;
  for (int v = 0; v < variables; ++v) {
    if (is_coordinate_variable(file, v)) continue;
    char name[NC_MAX_NAME + 1];
    file.check(nc_inq_varname(file.id(), v, name));
    data_variables.push_back(v);
    data_names.emplace_back(name);
  }
  if (data_variables.empty()) file.reject("no data variable");
  std::size_t chosen = 0;
  try {
    // chosen_value sees only the names, so the path is added to its message here.
    chosen = chosen_value(data_names, column);
  } catch (const PlotUsageError& error) {
    throw PlotUsageError(path.string() + ": " + error.what());
  }
  const int value = data_variables[chosen];

  int rank = 0;
  file.check(nc_inq_varndims(file.id(), value, &rank));
  std::vector<int> dimensions(static_cast<std::size_t>(rank));
  if (rank > 0) file.check(nc_inq_vardimid(file.id(), value, dimensions.data()));

  GridTable table;
  table.quantity = quantity_of_variable(data_names[chosen], text_attribute(file, value, "units"));
  table.quantity.long_name = text_attribute(file, value, "long_name");
  table.solution = text_attribute(file, NC_GLOBAL, "solution");
  std::vector<std::vector<double>> coordinates;
  std::vector<std::size_t> start, count;
  // Product of the kept lengths: a variable without dimensions leaves it at 1, and a dimension of
  // length 0 makes it 0.
  std::size_t points = 1;
  for (int dimension : dimensions) {
    char name[NC_MAX_NAME + 1];
    std::size_t length = 0;
    file.check(nc_inq_dim(file.id(), dimension, name, &length));
    const std::optional<GridAxis> kind = grid_axis_named(name);
    int coordinate = 0;
    if (!kind) file.reject(std::string("the dimension ") + name + " is not a grid axis");
    if (nc_inq_varid(file.id(), name, &coordinate) != NC_NOERR) {
      file.reject(std::string("the dimension ") + name + " has no coordinate variable");
    }
    std::vector<double> values(length);
    if (length > 0) file.check(nc_get_var_double(file.id(), coordinate, values.data()));
    std::size_t first = 0;
    if (const AxisChoice* choice = choice_of(slice, *kind)) {
      // The position of the first match becomes the start index of the block to read, so the
      // coordinates are needed whole before the slice can be applied.
      const auto held = std::find_if(values.begin(), values.end(), [&](double v) { return holds_choice(v, *choice); });
      if (held == values.end()) throw PlotUsageError(path.string() + ": " + no_such_value(*choice, values).what());
      first = static_cast<std::size_t>(held - values.begin());
      // The axis stays in the table with a single value. The index is taken before this line
      // because the assignment invalidates held.
      values = {*held};
    }
    start.push_back(first);
    count.push_back(values.size());
    // Axes are added in dimension order, so table.axes[d] and coordinates[d] describe the same
    // dimension; the loops below rely on it.
    table.axes.push_back({*kind, {}});
    points *= values.size();
    coordinates.push_back(std::move(values));
  }

  std::vector<VaryingAxis> varying;
  for (std::size_t d = 0; d < coordinates.size(); ++d) {
    // An axis of length 1, by slice or by nature, does not vary and does not count against the
    // limit of two. The smallest coordinate goes along for the error message.
    if (coordinates[d].size() > 1) {
      varying.push_back({table.axes[d].kind, *std::min_element(coordinates[d].begin(), coordinates[d].end())});
    }
  }
  // Tested before the values are read, so an oversized grid is refused without loading it.
  if (varying_axes == VaryingAxes::at_most_two && varying.size() > 2) {
    throw PlotUsageError(path.string() + ": " + too_many_axes_vary(varying).what());
  }

  table.values.resize(points);
  if (points > 0) file.check(nc_get_vara_double(file.id(), value, start.data(), count.data(), table.values.data()));
  double fill = 0;
  // A missing or non-numeric _FillValue returns an error status and is passed over. A NaN fill
  // needs no work: it equals nothing, and those points are NaN already.
  if (nc_get_att_double(file.id(), value, "_FillValue", &fill) == NC_NOERR && !std::isnan(fill)) {
    for (double& v : table.values) {
      if (v == fill) v = std::nan("");
    }
  }
  for (GridAxisColumn& axis : table.axes) axis.values.resize(points);
  // Takes the row number apart like a number with mixed bases, last dimension first. With lengths
  // 2 and 3, row 4 gives 4 % 3 = 1 for the last axis, then 4 / 3 = 1 and 1 % 2 = 1 for the first.
  // This must match the row order of the values read above.
  for (std::size_t point = 0; point < points; ++point) {
    std::size_t rest = point;
    for (std::size_t d = coordinates.size(); d-- > 0;) {
      table.axes[d].values[point] = coordinates[d][rest % coordinates[d].size()];
      rest /= coordinates[d].size();
    }
  }
  return table;
}

}  // namespace kerbonix::plot
