// The rows against their point functions: each function writes the fields its row
// names and no other, and each row is found by its name.
#include "quantities/quantity.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "astro/daily_insolation.h"
#include "astro/degrees.h"
#include "tests/quantities/orbit_of_1950.h"

namespace kerbonix {
namespace {

using testing::so;
constexpr const Orbit& orbit = testing::orbit_of_1950;

constexpr double untouched = -7777.0;

TEST(QuantityRows, EachPointFunctionWritesTheFieldsOfItsRow) {
  QuantitySettings settings;
  settings[Setting::to_longitude] = 180.0;
  settings[Setting::level] = 300.0;
  constexpr std::size_t stride = 3;
  for (const QuantityRow& row : all_quantity_rows()) {
    SCOPED_TRACE(row.name);
    std::vector<double> out((row.fields.size() + 1) * stride, untouched);
    row.point(orbit, {65.0, 7.0}, settings, so, out.data(), stride);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const bool field = i % stride == 0 && i / stride < row.fields.size();
      EXPECT_EQ(out[i] != untouched, field) << i;
    }
    // A quantity's forms share its name and follow its first row.
    const std::span<const QuantityRow> forms = quantity_forms(row.name);
    EXPECT_EQ(quantity_named(row.name), &forms.front());
    EXPECT_TRUE(&row >= &forms.front() && &row <= &forms.back());
  }
}

// The values of a row's second place axis to try at the poles: its whole range, the
// solstices and equinoxes of the longitudes.
std::vector<double> second_axis_values(const QuantityRow& row) {
  if (row.axes.size() < 2) return {0.0};
  switch (row.axes[1]) {
    case GridAxis::true_longitude:
    case GridAxis::mean_longitude:
      return {0.0, 90.0, 180.0, 270.0};
    case GridAxis::calendar_day:
      return {1.0, 80.0, 172.0, 266.0, 355.0};
    default:
      return {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0};
  }
}

// The Sun neither rises at a pole in its polar night nor gives a negative energy
// anywhere: a value rounding leaves below 0, or -0, is written +0. (The calendar
// effect is a difference of two means and may be negative.)
TEST(QuantityRows, InsolationAndEnergyAreNeverBelowZeroNorMinusZero) {
  const double core = daily_insolation_true(orbit, 180.0, latitude_radians(-90.0), so);
  EXPECT_LT(core, 0.0);  // the core's rounding at 90 degrees south, true longitude 180: this case shows it
  double out = untouched;
  quantity_row(Quantity::daily_true).point(orbit, {-90.0, 180.0}, {}, so, &out, 1);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(out), std::bit_cast<std::uint64_t>(0.0));

  const QuantitySettings settings = testing::settings_of_the_rows(180.0, 360.0);
  int zeros = 0;
  for (const QuantityRow& row : all_quantity_rows()) {
    if (row.quantity == Quantity::calendar_effect) continue;
    SCOPED_TRACE(row.name);
    for (double latitude : {-90.0, -89.9, 90.0, 89.9}) {
      for (double second : second_axis_values(row)) {
        std::vector<double> fields(row.fields.size());
        row.point(orbit, {latitude, second}, settings, so, fields.data(), 1);
        for (std::size_t f = 0; f < row.fields.size(); ++f) {
          const GridVariable variable = row.fields[f].variable;
          if (variable != GridVariable::insolation && variable != GridVariable::energy) continue;
          EXPECT_FALSE(std::signbit(fields[f])) << latitude << " " << second << ": " << fields[f];
          if (fields[f] == 0.0) ++zeros;
        }
      }
    }
  }
  EXPECT_GT(zeros, 0);  // polar nights among the cases
}

}  // namespace
}  // namespace kerbonix
