// The rows against their point functions: each function writes the fields its row
// names and no other, and each row is found by its name.
#include "quantities/quantity.h"

#include <gtest/gtest.h>

#include <vector>

namespace kerbonix {
namespace {

constexpr double so = 1365.0;
constexpr Orbit orbit{-0.0030891143771768176, 0.016436158530627663, 0.409214631315809, 0.024342042431897044};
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
