// Decimal numbers read as the nearest double: the forms read, the scaling by a power of
// ten done on the decimal exponent, and the range of the doubles however a number is written.
#include "decimal/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace kerbonix {
namespace {

struct ReadCase {
  std::string text;
  int power;
  std::optional<double> value;
};

const std::string four_hundred_ones(400, '1');
const std::string four_hundred_zeros(400, '0');

// The values are those of the decimals written (1.11...e9 is 111...1 × 10^-390 cut to
// the 17 digits that fix a double).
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
    {"Infinity", 0, std::nullopt},
    {"1e999", 0, std::nullopt},
    {"0x10", 0, std::nullopt},
    {"1 ", 0, std::nullopt},
    {"1e308", 3, std::nullopt},
    {"++1", 0, std::nullopt},
    {"1,5", 0, std::nullopt},
    // Beyond the doubles without an exponent, or brought back into them by one.
    {four_hundred_ones, 0, std::nullopt},
    {"-" + four_hundred_ones + ".5", 0, std::nullopt},
    {four_hundred_ones, -390, 1.1111111111111111e9},
    {four_hundred_ones + "e-390", 0, 1.1111111111111111e9},
    {"0." + four_hundred_zeros + "1", 0, 0.0},
    {"0." + four_hundred_zeros + "1e400", 0, 0.1},
    {"0." + four_hundred_zeros + "1", 401, 1.0},
    // The largest double is 1.7976931348623157081e308, the next power of two 1.797693134862315907...e308.
    {"1797693134862315808e290", 0, std::nullopt},
    {"1797693134862315807e290", 0, 1.7976931348623157e308},
    {"0e99999999999", 0, 0.0},
};

TEST(ReadDecimal, ReadsTheNumberScaledOnItsExponent) {
  for (const ReadCase& c : read_cases) {
    EXPECT_EQ(read_decimal(c.text, c.power), c.value) << "\"" << c.text << "\" times 10^" << c.power;
  }
}

TEST(ReadDecimal, KeepsTheSignOfAZero) {
  EXPECT_TRUE(std::signbit(*read_decimal("-0")));
  EXPECT_TRUE(std::signbit(*read_decimal("-1e-400")));
  EXPECT_FALSE(std::signbit(*read_decimal("0.0")));
}

TEST(ScaledDecimal, ScalesTheShortestDecimal) {
  EXPECT_EQ(scaled_decimal(-11.6, -3), -0.0116);
  EXPECT_EQ(scaled_decimal(-0.999, 3), -999.0);
  EXPECT_EQ(scaled_decimal(0.1, 3), 100.0);
  EXPECT_EQ(scaled_decimal(0.0, -3), 0.0);
}

}  // namespace
}  // namespace kerbonix
