// Every quantity's grid files from the batch program, CSV and NetCDF, read back by the
// plotter's readers: the axes of the quantity's row, dates first, each field as --column
// names it in either file, with its unit and the long name of its row that begins a
// chart's title, and the same doubles in both files, NaN where the tables hold no orbit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "batch/command_line.h"
#include "plot/batch_csv.h"
#include "plot/batch_netcdf.h"
#include "quantities/quantity.h"
#include "tests/e2e/batch_run.h"
#include "tests/e2e/quantity_arguments.h"

namespace kerbonix::e2e {
namespace {

bool same_double(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// A chart's title begins with the long name of the field in its row.
std::string title_of(const QuantityField& field) {
  std::string title(field.long_name);
  title.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(title.front())));
  return title;
}

TEST(BatchPlotRoundTrip, EveryQuantitysFilesReadBackByThePlotter) {
  testing::ScratchDirectory dir;
  copy_default_data(dir.path());
  for (const QuantityRow& row : all_quantity_rows()) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> csv_arguments = arguments_of(row);
    csv_arguments.insert(csv_arguments.end(), {"-o", "grid.csv"});
    std::vector<std::string> netcdf_arguments = arguments_of(row);
    netcdf_arguments.insert(netcdf_arguments.end(), {"--format", "netcdf", "-o", "grid.nc"});
    for (const auto& arguments : {csv_arguments, netcdf_arguments}) {
      const BatchOutcome outcome = run_batch(dir.path(), arguments);
      ASSERT_EQ(outcome.status, 0) << outcome.error_output;
    }
    std::vector<GridAxis> axes{GridAxis::time};
    const std::vector<GridAxis> file_axes = grid_file_axes(row);
    axes.insert(axes.end(), file_axes.begin(), file_axes.end());
    const std::size_t dates = takes_instants(row) ? 1 : 3;
    std::size_t points = dates;
    for (GridAxis axis : file_axes) points *= static_cast<std::size_t>(std::ranges::count(values_of(axis), ',') + 1);
    for (const QuantityField& field : row.fields) {
      const GridVariableDefinition& variable = grid_variable(field.variable);
      SCOPED_TRACE(variable.name);
      const std::string column(variable.column);
      const std::string name(variable.name);
      const plot::GridTable csv = plot::read_batch_csv(dir / "grid.csv", std::string(field.column));
      const plot::GridTable csv_by_variable = plot::read_batch_csv(dir / "grid.csv", column);
      const plot::GridTable csv_by_name = plot::read_batch_csv(dir / "grid.csv", name);
      const plot::GridTable netcdf = plot::read_batch_netcdf(dir / "grid.nc", name, {}, plot::VaryingAxes::any);
      const plot::GridTable netcdf_by_column =
          plot::read_batch_netcdf(dir / "grid.nc", column, {}, plot::VaryingAxes::any);
      for (const plot::GridTable* table : {&csv, &csv_by_variable, &csv_by_name, &netcdf, &netcdf_by_column}) {
        ASSERT_EQ(table->axes.size(), axes.size());
        for (std::size_t a = 0; a < axes.size(); ++a) {
          EXPECT_EQ(table->axes[a].kind, axes[a]);
          EXPECT_EQ(table->axes[a].values, csv.axes[a].values);
        }
        EXPECT_EQ(table->quantity.name, variable.name);
        EXPECT_EQ(plot::quantity_name(table->quantity), title_of(field));
        EXPECT_EQ(table->quantity.unit, csv.quantity.unit);
        EXPECT_EQ(table->quantity.unit.empty(), variable.unit == GridUnit::one);
        ASSERT_EQ(table->values.size(), points);
      }
      std::size_t missing = 0;
      for (std::size_t p = 0; p < points; ++p) {
        for (const plot::GridTable* table : {&csv_by_variable, &csv_by_name, &netcdf, &netcdf_by_column}) {
          EXPECT_TRUE(same_double(table->values[p], csv.values[p]))
              << p << ": " << table->values[p] << " " << csv.values[p];
        }
        if (std::isnan(csv.values[p])) ++missing;
      }
      EXPECT_EQ(missing, dates == 3 ? points / 3 : 0);  // the dates between the lines, and no other point
    }
  }
}

}  // namespace
}  // namespace kerbonix::e2e
