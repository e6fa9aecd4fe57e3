// The values of a date over a box of places: the fields lie a stride apart with the
// second axis fastest, and a date without an orbit is NaN in every field.
#include "quantities/date_values.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "tests/quantities/orbit_of_1950.h"

namespace kerbonix {
namespace {

using testing::so;
constexpr const Orbit& orbit = testing::orbit_of_1950;

constexpr double untouched = -7777.0;

TEST(DateValues, FieldsAStrideApartWithTheSecondAxisFastest) {
  const QuantityRow& integrated = quantity_row(Quantity::integrated);
  QuantitySettings settings;
  settings[Setting::to_longitude] = 180.0;
  const double latitudes[] = {-65.0, 0.0, 65.0};
  const double no_axis[] = {0.0};
  constexpr std::size_t stride = 4;
  std::vector<double> out(2 * stride, untouched);
  EXPECT_EQ(date_values(integrated, &orbit, {latitudes, no_axis, no_axis}, settings, so, out.data(), stride), 0u);
  for (std::size_t k = 0; k < 3; ++k) {
    double point[2];
    integrated.point(orbit, {latitudes[k], 0.0}, settings, so, point, 1);
    EXPECT_EQ(out[k], point[0]);
    EXPECT_EQ(out[stride + k], point[1]);
  }
  EXPECT_EQ(out[3], untouched);

  const QuantityRow& daily = quantity_row(Quantity::daily_true);
  const double longitudes[] = {0.0, 90.0};
  std::vector<double> grid(6);
  date_values(daily, &orbit, {latitudes, longitudes, no_axis}, {}, so, grid.data(), grid.size());
  const auto daily_at = [&](double latitude, double longitude) {
    double value = 0.0;
    daily.point(orbit, {latitude, longitude}, {}, so, &value, 1);
    return value;
  };
  EXPECT_EQ(grid[1], daily_at(-65.0, 90.0));
  EXPECT_EQ(grid[4], daily_at(65.0, 0.0));

  std::fill(out.begin(), out.end(), untouched);
  EXPECT_EQ(date_values(integrated, nullptr, {latitudes, no_axis, no_axis}, settings, so, out.data(), stride), 0u);
  for (std::size_t i : {0, 1, 2, 4, 5, 6}) EXPECT_TRUE(std::isnan(out[i])) << i;
  EXPECT_EQ(out[3], untouched);
}

// The values of each axis to try: every whole degree of latitude (the poles, the equator,
// polar day and polar night at the solstices), the polar circles of 1950 and a NaN
// latitude; longitudes past both ends of a turn; instants of UTC around a March equinox,
// a June solstice and a new year, and a NaN.
std::vector<double> axis_values(GridAxis axis) {
  std::vector<double> values;
  switch (axis) {
    case GridAxis::latitude:
      for (int degree = -90; degree <= 90; ++degree) values.push_back(degree);
      values.insert(values.end(), {66.56, -66.56, 89.999, std::numeric_limits<double>::quiet_NaN()});
      return values;
    case GridAxis::utc_time:
      // Seconds since 2000: 2000-03-20T07:35Z, 2025-06-21T02:42Z, 1999-12-31T23:59:59.5Z.
      return {6852900.0, 803702520.0, -0.5, 1e9, std::numeric_limits<double>::quiet_NaN()};
    default:
      break;
  }
  for (int degree = -10; degree <= 370; degree += 5) values.push_back(degree);
  values.insert(values.end(), {90.0, 270.0, 359.9, 0.1, -180.0});
  return values;
}

// A row's date function gives each point its point function's double.
TEST(DateValues, ADateFunctionGivesEachPlaceThePointFunctionsDouble) {
  const std::vector<double> no_axis{0.0};
  QuantitySettings settings;
  settings[Setting::from_longitude] = 30.0;
  settings[Setting::to_longitude] = 200.0;
  settings[Setting::level] = 300.0;
  int rows_with_date_functions = 0;
  for (const QuantityRow& row : all_quantity_rows()) {
    if (!row.date) continue;
    SCOPED_TRACE(row.name);
    ++rows_with_date_functions;
    const std::vector<double> first = axis_values(row.axes[0]);
    const std::vector<double> second = row.axes.size() > 1 ? axis_values(row.axes[1]) : no_axis;
    const std::vector<double> third = row.axes.size() > 2 ? axis_values(row.axes[2]) : no_axis;
    const std::size_t places = first.size() * second.size() * third.size();
    std::vector<double> out(row.fields.size() * places);
    date_values(row, &orbit, {first, second, third}, settings, so, out.data(), places);
    std::size_t k = 0;
    for (double a : first) {
      for (double b : second) {
        for (double c : third) {
          std::vector<double> point(row.fields.size());
          row.point(orbit, {a, b, c}, settings, so, point.data(), 1);
          for (std::size_t f = 0; f < row.fields.size(); ++f) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(out[f * places + k]), std::bit_cast<std::uint64_t>(point[f]))
                << a << " " << b << " " << c;
          }
          ++k;
        }
      }
    }
  }
  // daily-true, daily-mean and day-length; annual, integrated, both caloric half-years and
  // threshold; instant at instants of UTC
  EXPECT_EQ(rows_with_date_functions, 9);
}

}  // namespace
}  // namespace kerbonix
