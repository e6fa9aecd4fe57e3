// Decimals as typed and the points of ranges: each point the double nearest to the
// exact decimal START + k·STEP.
#include "decimal/decimal_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kerbonix {
namespace {

// Checks how typed decimals become a whole number of digits with a scale, how these become
// doubles, and which points or fault a range of three of them gives. The range tests go through
// this helper, which dereferences the parsed values unchecked, so its texts must be ones the
// parser accepts. The default limit leaves room for every range here but the one that lowers it to
// reach its fault.
DecimalRange range_of(const char* start, const char* stop, const char* step, std::size_t max = 1000000) {
  return decimal_range(*parse_exact_decimal(start), *parse_exact_decimal(stop), *parse_exact_decimal(step), max);
}

TEST(ExactDecimal, AcceptsPlainAndExponentFormsOnly) {
  struct Case {
    const char* text;
    bool accepted;
    std::int64_t digits;
    // The value is digits · 10^-scale: "-11.6" is -116 at scale 1, and "2.5E-2" is 25 at scale 1 +
    // 2 = 3.
    int scale;
  };
  const Case cases[] = {
      {"65", true, 65, 0},
      {"-11.6", true, -116, 1},
      {"+0.25", true, 25, 2},
      {".5", true, 5, 1},
      {"5.", true, 5, 0},
      {"1e3", true, 1, -3},
      {"2.5E-2", true, 25, 3},
      {"0.000", true, 0, 3},
      {"", false, 0, 0},
      {"-", false, 0, 0},
      {".", false, 0, 0},
      {"1e", false, 0, 0},
      {"1.2.3", false, 0, 0},
      {" 1", false, 0, 0},
      {"1 ", false, 0, 0},
      {"nan", false, 0, 0},
      {"inf", false, 0, 0},
      {"0x10", false, 0, 0},
      {"1,5", false, 0, 0},
      {"1d3", true, 1, -3},
      {"1234567890123456789", false, 0, 0},
      // Within the doubles only, however written.
      {"1e308", true, 1, -308},
      {"2e308", false, 0, 0},
      {"1e400", false, 0, 0},
      {"0.01e310", true, 1, -308},
      {"1e-400", true, 1, 400},
      {"-1e-1001", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto value = parse_exact_decimal(c.text);
    ASSERT_EQ(value.has_value(), c.accepted);
    // A refused text has no value to read; the zeros in its row are only fillers.
    if (!value) continue;
    EXPECT_EQ(value->digits, c.digits);
    EXPECT_EQ(value->scale, c.scale);
  }
}

TEST(ExactDecimal, TheNearestDoubleOfTheDecimal) {
  EXPECT_EQ(nearest_double(*parse_exact_decimal("0.1")), 0.1);
  EXPECT_EQ(nearest_double(*parse_exact_decimal("+65")), 65.0);
  EXPECT_EQ(nearest_double(*parse_exact_decimal("-11.6")), -11.6);
  EXPECT_EQ(nearest_double(*parse_exact_decimal("2.5E-2")), 0.025);
  EXPECT_EQ(nearest_double(*parse_exact_decimal("-1.16D1")), -11.6);
  // The parser accepts 1e-400, though it lies below the smallest positive double and rounds to
  // zero.
  EXPECT_EQ(nearest_double(*parse_exact_decimal("1e-400")), 0.0);
  // 999e306 is above the largest double, about 1.8e308. It is built directly because the parser
  // refuses such values.
  EXPECT_EQ(nearest_double({999, -306}), HUGE_VAL);
}

TEST(DecimalRange, TenthsAreTheTypedDecimalsNotSumsOfSteps) {
  const DecimalRange range = range_of("-12", "0", "0.1");
  ASSERT_EQ(range.fault, RangeFault::none);
  ASSERT_EQ(range.points.size(), 121u);
  for (std::size_t k = 0; k < range.points.size(); ++k) {
    // For k = 4 this is "-116e-1", rounded once by stod, where repeated additions of 0.1 would
    // gather errors.
    const std::string decimal = std::to_string(-120 + static_cast<int>(k)) + "e-1";
    EXPECT_EQ(range.points[k], std::stod(decimal)) << k;
  }
  EXPECT_EQ(range.points[4], -11.6);
  EXPECT_EQ(range.points.back(), 0.0);
}

TEST(DecimalRange, EndsOnItsStopWhenTheStepDividesTheSpan) {
  // In doubles 3 * 0.1 comes out above 0.3, so counting steps that way could lose the last point.
  const DecimalRange range = range_of("0", "0.3", "0.1");
  ASSERT_EQ(range.points.size(), 4u);
  EXPECT_EQ(range.points.back(), 0.3);
  EXPECT_EQ(range_of("0", "1", "0.3").points.back(), 0.9);  // a span that is not whole steps stops short
}

TEST(DecimalRange, FallsWithANegativeStepAndMixesScales) {
  const DecimalRange falling = range_of("90", "-90", "-5");
  ASSERT_EQ(falling.points.size(), 37u);
  EXPECT_EQ(falling.points.front(), 90.0);
  EXPECT_EQ(falling.points.back(), -90.0);
  // At the common scale 2 the three are 1000, 1250 and 25, which makes 10 steps and 11 points.
  const DecimalRange mixed = range_of("1e1", "12.5", "0.25");
  ASSERT_EQ(mixed.points.size(), 11u);
  EXPECT_EQ(mixed.points[1], 10.25);
  EXPECT_EQ(range_of("5", "5", "-1").points, std::vector<double>{5.0});
}

TEST(DecimalRange, FaultsInsteadOfPoints) {
  EXPECT_EQ(range_of("0", "1", "0").fault, RangeFault::zero_step);
  EXPECT_EQ(range_of("0", "1", "-0.5").fault, RangeFault::wrong_direction);
  EXPECT_EQ(range_of("1", "0", "0.5").fault, RangeFault::wrong_direction);
  // Both ends count: 0 to 1000 by 1 is 1001 points, one over the limit.
  EXPECT_EQ(range_of("0", "1000", "1", 1000).fault, RangeFault::too_many_points);
  // At the step's scale the stop would be 10^30, more than 64 bits hold, and this fault is
  // expected before that of too many points.
  EXPECT_EQ(range_of("0", "1", "1e-30").fault, RangeFault::out_of_range);
  EXPECT_TRUE(range_of("0", "1", "0").points.empty());
}

}  // namespace
}  // namespace kerbonix
