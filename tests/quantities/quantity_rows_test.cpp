// The rows against their point functions: each function writes the fields its row
// names and no other, and each row is found by its name.
#include "quantities/quantity.h"

#include <gtest/gtest.h>

#include <vector>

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
    EXPECT_EQ(quantity_named(row.name), &row);
  }
}

}  // namespace
}  // namespace kerbonix
