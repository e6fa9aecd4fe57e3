// From a grid table to what a chart shows: series and fields, which axis runs up, the
// slices that --at picks, and the grids that need one or cannot give one.
#include "plot/grid_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plot/grid_title.h"
#include "plot/plot_error.h"

namespace kerbonix::plot {
namespace {

// Rows over the product of the axes' values, the last axis fastest; the value of a row
// is 100 a + 10 b + c for the indices a, b, c of its axis values.
GridTable product_table(const std::vector<std::pair<GridAxis, std::vector<double>>>& axes) {
  GridTable table;
  table.quantity = {"insolation", "W/m²"};
  std::size_t rows = 1;
  for (const auto& axis : axes) {
    // Every axis keeps a column with one value per row, so all columns and table.values must stay
    // equally long. The column starts empty and is filled row by row below.
    table.axes.push_back({axis.first, {}});
    rows *= axis.second.size();
  }
  for (std::size_t row = 0; row < rows; ++row) {
    std::size_t rest = row;
    double value = 0;
    double weight = 1;
    // Takes the row number apart digit by digit, the last axis first, each axis having its own
    // count of values as base. With axes of 2 and 3 values, row 4 gives k = 1 and rest = 1, then k
    // = 1: the value is 1 + 10 = 11. Indices must stay below 10 for the digits to remain readable.
    // The test d-- > 0 ends the loop before the unsigned index could wrap.
    for (std::size_t d = axes.size(); d-- > 0;) {
      const std::size_t k = rest % axes[d].second.size();
      rest /= axes[d].second.size();
      table.axes[d].values.push_back(axes[d].second[k]);
      value += weight * static_cast<double>(k);
      weight *= 10;
    }
    table.values.push_back(value);
  }
  return table;
}

TEST(GridView, OneVaryingAxisIsASeries) {
  // Latitude is the last axis and has the single index 0, so time carries the weight 10 and the
  // values are 0, 10, 20.
  const GridTable table = product_table({{GridAxis::time, {-2, -1, 0}}, {GridAxis::latitude, {65}}});
  const GridView view = view_grid(table, {});
  const auto* series = std::get_if<GridSeries>(&view.shape);
  ASSERT_TRUE(series);
  EXPECT_EQ(series->x, GridAxis::time);
  EXPECT_EQ(series->xs, (std::vector<double>{-2, -1, 0}));
  EXPECT_EQ(series->values, (std::vector<double>{0, 10, 20}));
  // An axis with a single value counts as fixed without being chosen, so the latitude moves into
  // the title.
  EXPECT_EQ(grid_title(view.quantity, view.fixed), "Insolation, 65° N");
}

TEST(GridView, LatitudeRunsUpAField) {
  // Rows in the file's order: latitude before longitude, descending latitudes.
  const GridTable table = product_table({{GridAxis::latitude, {30, -30}}, {GridAxis::true_longitude, {0, 90, 180}}});
  // The view swaps the table's axes and sorts the latitudes upwards, so the values must be
  // reordered along with them: one row for each y, x fastest.
  const GridView view = view_grid(table, {});
  const auto* field = std::get_if<GridField>(&view.shape);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->x, GridAxis::true_longitude);
  EXPECT_EQ(field->y, GridAxis::latitude);
  EXPECT_EQ(field->ys, (std::vector<double>{-30, 30}));
  // Latitude -30 was the second value (10 a = 10), longitudes 0, 90, 180 give c = 0, 1, 2.
  EXPECT_EQ(field->values, (std::vector<double>{10, 11, 12, 0, 1, 2}));
}

TEST(GridView, SlicesAGridOfThreeAxes) {
  const GridTable table =
      product_table({{GridAxis::time, {-21, 0}}, {GridAxis::latitude, {-60, 0, 60}}, {GridAxis::month, {1, 7}}});
  // The chosen date is off by a rounding error and must still match -21. The title below shows the
  // grid's round value.
  const GridView view = view_grid(table, {{GridAxis::time, -21.0000000000001}});
  const auto* field = std::get_if<GridField>(&view.shape);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->x, GridAxis::month);
  // Date index 0 adds no hundreds. The rows are the latitudes (tens), the columns the months
  // (units).
  EXPECT_EQ(field->values, (std::vector<double>{0, 1, 10, 11, 20, 21}));
  EXPECT_EQ(grid_title(view.quantity, view.fixed), "Insolation, date -21 kyr");
  // Two choices leave only latitude varying, which turns the field into a series. Date 0 and month
  // 7 both have index 1, so each value is 100 + 10 b + 1.
  const GridView line = view_grid(table, {{GridAxis::time, 0}, {GridAxis::month, 7}});
  const auto* series = std::get_if<GridSeries>(&line.shape);
  ASSERT_TRUE(series);
  EXPECT_EQ(series->x, GridAxis::latitude);
  EXPECT_EQ(series->values, (std::vector<double>{101, 111, 121}));
  EXPECT_EQ(grid_title(line.quantity, line.fixed), "Insolation, date 0 kyr, month 7");
}

// Both ends of the interval held: one phrase where it begins; one end alone keeps its word.
TEST(GridView, TitlesAnIntervalAsOnePhrase) {
  const GridTable table = product_table({{GridAxis::time, {-1, 0}},
                                         {GridAxis::from_longitude, {0, 90}},
                                         {GridAxis::to_longitude, {180}},
                                         {GridAxis::latitude, {-65, 65}}});
  // Only the start is chosen here. The end has one value in the whole grid and is fixed by itself,
  // so both ends are known and the title joins them.
  const GridView field = view_grid(table, {{GridAxis::from_longitude, 0}});
  ASSERT_TRUE(std::holds_alternative<GridField>(field.shape));
  EXPECT_EQ(grid_title(field.quantity, field.fixed), "Insolation, 0° to 180°");
  // Now the start varies along x, so the title can name only the end. The parts follow the table's
  // order of axes: date, end, latitude.
  const GridView series = view_grid(table, {{GridAxis::time, 0}, {GridAxis::latitude, 65}});
  ASSERT_TRUE(std::holds_alternative<GridSeries>(series.shape));
  EXPECT_EQ(grid_title(series.quantity, series.fixed), "Insolation, date 0 kyr, to 180°, 65° N");
}

TEST(GridView, MissingPointsAreNan) {
  GridTable table = product_table({{GridAxis::latitude, {0, 10}}, {GridAxis::month, {1, 2}}});
  // Drops the row of latitude 10, month 2. Each axis column must lose its last entry together with
  // the values, or the rows would no longer line up.
  for (GridAxisColumn& axis : table.axes) axis.values.pop_back();
  table.values.pop_back();
  const GridView view = view_grid(table, {});
  // Index 3 is y = 1, x = 1 in a field two columns wide: the dropped point leaves a NaN in its
  // place, and the field keeps its full size.
  EXPECT_TRUE(std::isnan(std::get<GridField>(view.shape).values[3]));
}

TEST(GridView, RefusesSlicesItCannotGive) {
  const GridTable cube =
      product_table({{GridAxis::time, {-21, 0}}, {GridAxis::latitude, {-60, 60}}, {GridAxis::true_longitude, {0, 90}}});
  // The choices and the exact message expected. A value between two grid values is refused, not
  // interpolated, and a repeated axis is refused even when both values agree.
  const struct {
    std::vector<AxisChoice> choices;
    const char* message;
  } cases[] = {
      {{}, "3 axes vary (date, latitude, true_longitude): fix all but two with --at AXIS=VALUE, such as --at date=-21"},
      {{{GridAxis::month, 7}}, "--at month: the grid has no such axis (its axes: date, latitude, true_longitude)"},
      {{{GridAxis::time, -6}}, "--at date=-6: no such value in the grid (values from -21 to 0)"},
      {{{GridAxis::time, 0}, {GridAxis::time, 0}}, "--at date given twice"},
  };
  for (const auto& c : cases) {
    try {
      view_grid(cube, c.choices);
      // Reached only if the view was accepted. An exception of an unrelated type is not caught
      // here and fails the test as well.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const PlotUsageError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(GridView, RefusesRepeatedPointsAndGridsWithoutValues) {
  GridTable twice = product_table({{GridAxis::time, {0, 1}}});
  // Adds a third row at time 1 with another value, so that one point of the axis would have two
  // values.
  twice.axes[0].values.push_back(1);
  twice.values.push_back(5);
  EXPECT_THROW(view_grid(twice, {}), PlotError);
  GridTable empty = product_table({{GridAxis::time, {0, 1}}});
  // The rows and axis values remain, but no value is left to draw. That is an error of the grid,
  // even though its shape is valid.
  for (double& v : empty.values) v = std::nan("");
  EXPECT_THROW(view_grid(empty, {}), PlotError);
}

}  // namespace
}  // namespace kerbonix::plot
