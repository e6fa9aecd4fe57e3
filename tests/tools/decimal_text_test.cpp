// Numbers of a columns file: the forms read, the scaling by a power of ten done on
// the decimal exponent, and the decimal of fewest digits of a difference of dates.
#include <gtest/gtest.h>

#include <optional>

#include "series/decimal_text.h"
#include "tables/import_grid.h"

namespace kerbonix::tables {
namespace {

// Covers three functions on decimals: read_decimal turns text times a power of ten into a double
// or nothing, scaled_decimal does the scaling on a double, and intended_decimal finds the short
// decimal behind a rounded difference. Results are compared exactly, so scaling must not add a
// rounding of its own: "-11600" with power -3 has to equal the literal -11.6.
struct ReadCase {
  const char* text;
  int power;
  std::optional<double> value;
};

const ReadCase read_cases[] = {
    {"12", 0, 12.0},
    {"-0.5", 0, -0.5},
    {"+.25", 0, 0.25},
    {"3.", 0, 3.0},
    {"1.5D+03", 0, 1500.0},
    {"1.5d-1", 0, 0.15},
    {"2E2", 0, 200.0},
    {"-0.999", 3, -999.0},
    {"-1003000", -3, -1003.0},
    {"-11600", -3, -11.6},
    {"1.16e4", -3, 11.6},
    {"-0.0116D0", 3, -11.6},
    {"1e-400", 0, 0.0},
    {"", 0, std::nullopt},
    {"-", 0, std::nullopt},
    {".", 0, std::nullopt},
    {"1e", 0, std::nullopt},
    {"1e+", 0, std::nullopt},
    {"1.2.3", 0, std::nullopt},
    {"nan", 0, std::nullopt},
    {"inf", 0, std::nullopt},
    {"1e999", 0, std::nullopt},
    {"0x10", 0, std::nullopt},
    {"1 ", 0, std::nullopt},
    {"1e308", 3, std::nullopt},
    {"++1", 0, std::nullopt},
    {"1,5", 0, std::nullopt},
};

TEST(TablesReadDecimal, ReadsTheNumberScaledOnItsExponent) {
  for (const ReadCase& c : read_cases) {
    // An empty optional equals only another empty one, so a refusal cannot pass for 0. Overflow is
    // refused after scaling, as with 1e308 times 10^3, while 1e-400 becomes 0.
    EXPECT_EQ(read_decimal(c.text, c.power), c.value) << "\"" << c.text << "\" times 10^" << c.power;
  }
}

TEST(TablesScaledDecimal, ScalesTheShortestDecimal) {
  EXPECT_EQ(scaled_decimal(-11.6, -3), -0.0116);
  EXPECT_EQ(scaled_decimal(-0.999, 3), -999.0);
  EXPECT_EQ(scaled_decimal(0.1, 3), 100.0);
  EXPECT_EQ(scaled_decimal(0.0, -3), 0.0);
}

TEST(TablesIntendedDecimal, DropsTheRoundingOfADifference) {
  // In doubles the difference is about 0.09999999999999964, some 4e-16 from 0.1 and so within the
  // tolerance 1e-14. With tolerance 0.0 the value must come back unchanged.
  EXPECT_EQ(intended_decimal(-11.5 - -11.6, 1e-14), 0.1);
  EXPECT_EQ(intended_decimal(-999.9 - -1000.0, 1e-12), 0.1);
  EXPECT_EQ(intended_decimal(2.5, 0.0), 2.5);
  EXPECT_EQ(intended_decimal(0.123456789012, 1e-15), 0.123456789012);
}

}  // namespace
}  // namespace kerbonix::tables
