// Conversion of one value's text into a 32-bit integer or a 64-bit real.
#include "textio/value_syntax.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace kerbonix {
namespace {

// Checks the readers of number text against written tables and against each other.
// parse_integer_value and parse_real_value judge a whole text by true or false, and may accept one
// whose value is 0 or out of range. read_plain_real reads a plain prefix instead and answers its
// length, or 0 for a form it leaves alone, and on plain text it must agree with parse_real_value
// to the last bit. int_min is both the least value in range and the result expected when an
// integer does not fit.
constexpr std::int32_t int_min = std::numeric_limits<std::int32_t>::min();

struct IntegerCase {
  const char* text;
  std::int32_t expected;
};

// A lone sign counts as 0, and leading zeros do not change the base. 2147483648, one past the
// largest value, gives int_min and still returns true, so the result alone does not tell overflow
// from a real -2147483648.
TEST(IntegerValueTest, SignAndDigits) {
  const IntegerCase cases[] = {
      {"0", 0},
      {"42", 42},
      {"+7", 7},
      {"-12", -12},
      {"007", 7},
      {"-", 0},
      {"+", 0},
      {"2147483647", 2147483647},
      {"-2147483648", int_min},
      {"2147483648", int_min},
      {"99999999999999999999", int_min},
      {"-99999999999", int_min},
  };
  for (const auto& c : cases) {
    // 1 is none of the expected values, so a call that returns true without storing anything fails
    // the comparison.
    std::int32_t value = 1;
    EXPECT_TRUE(parse_integer_value(c.text, value)) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
  }
}

// A sign counts only in front, and 1e3 is refused although its value is whole.
TEST(IntegerValueTest, AnyOtherCharacterIsRefused) {
  for (const char* text : {"2.5", "abc", "1e3", "--1", "1-", "1+2", "'7'", "0x10"}) {
    std::int32_t value = 1;
    EXPECT_FALSE(parse_integer_value(text, value)) << text;
  }
}

struct RealCase {
  const char* text;
  double expected;
};

TEST(RealValueTest, MantissaAndExponentForms) {
  // A sign after the mantissa starts an exponent without a letter: 1+2 is 1 times 10^2, or 100. A
  // second point or a second exponent ends the value without an error, so 1E1.5 gives 10 and 1e2-3
  // gives 100. Without mantissa digits the result is 0, whatever the exponent.
  const RealCase cases[] = {
      {"65", 65.0},
      {"65.", 65.0},
      {"6.5e1", 65.0},
      {"6.5D+01", 65.0},
      {"6.5d1", 65.0},
      {"650E-1", 65.0},
      {"+.5e1", 5.0},
      {"-.5", -0.5},
      {".", 0.0},
      {"-", 0.0},
      {"e5", 0.0},
      {"E", 0.0},
      {"1+2", 100.0},
      {"1-2", 0.01},
      {"1d-2", 0.01},
      {"1.5E+3", 1500.0},
      {"1.5e+", 1.5},
      {"1e", 1.0},
      {"1E1.5", 10.0},
      {"1.2.3", 1.2},
      {"2q5", 2.0},
      {"1.5Q3", 1.5},
      {"1e2-3", 100.0},
      {"0.1", 0.1},
      {"1365.", 1365.0},
      {"-1000000", -1e6},
      {"1e308", 1e308},
      {"1e309", INFINITY},
      {"-1e400", -INFINITY},
      {"1e-400", 0.0},
      {"0e999999", 0.0},
      {"4.9e-324", 4.9e-324},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const auto& c : cases) {
    double value = -99.0;
    EXPECT_TRUE(parse_real_value(c.text, value)) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
  }
}

// A plain real read both ways: whole, and bit for bit what the general reader gives.
void expect_plain_read_like_general(const std::string& text) {
  double general = 0.0;
  ASSERT_TRUE(parse_real_value(text, general)) << text;
  double plain = 0.0;
  // Comparing the length with the whole size makes a read that stops early fail here, before any
  // values are compared.
  ASSERT_EQ(read_plain_real(text, plain), text.size()) << text;
  // Comparing bits tells -0 from 0, which == would treat as equal.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(plain), std::bit_cast<std::uint64_t>(general)) << text;
}

TEST(PlainRealTest, ReadsBitForBitLikeTheGeneralReader) {
  // 9007199254740993 is 2^53 + 1, which no double holds, so both readers have to round it the same
  // way.
  for (const char* text :
       {"0", "-0", "0.0", "-0.", ".5", "-.5", "5.", "-19999", "9007199254740993", "0.40578905108868163",
        "-0.0088656061998401859", "2.675", "00000000000000000001.5", "0.0000000000000000000000000000001"}) {
    expect_plain_read_like_general(text);
  }
  // Plain reals of 1 to 24 digits with the point anywhere, from a fixed seed.
  std::mt19937_64 random(20260101);
  for (int n = 0; n < 20000; ++n) {
    const int digits = static_cast<int>(random() % 24) + 1;
    // With 3 digits the remainder runs from 0 to 4 and point from -1 to 3: 0 puts the point before
    // the first digit, 3 after the last.
    const int point = static_cast<int>(random() % (digits + 2)) - 1;  // -1: no point
    std::string text = random() % 2 ? "-" : "";
    for (int k = 0; k < digits; ++k) {
      if (k == point) text.push_back('.');
      text.push_back(static_cast<char>('0' + random() % 10));
    }
    // The loop places a point only before a digit, so the trailing one, as in "5.", is added here.
    if (point == digits) text.push_back('.');
    expect_plain_read_like_general(text);
  }
}

// The length is what tells a caller that more follows: "1.5e3" gives 1.5 with length 3, and in
// "3*1.5" the repeat count 3 reads as a value of length 1.
TEST(PlainRealTest, StopsWhereThePlainFormEnds) {
  const struct {
    const char* text;
    std::size_t length;
    double value;
  } cases[] = {
      {"42", 2, 42.0},   {"-1.5 2", 4, -1.5}, {".5,", 2, 0.5}, {"1.5e3", 3, 1.5}, {"1.5D3", 3, 1.5},
      {"1.2.3", 3, 1.2}, {"3*1.5", 1, 3.0},   {"1-2", 1, 1.0}, {"7/", 1, 7.0},
  };
  for (const auto& c : cases) {
    double value = 0.0;
    EXPECT_EQ(read_plain_real(c.text, value), c.length) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// A refusal must also leave the target untouched, which the 7.0 shows. "+1" is a valid number, yet
// its leading plus sends it to the general reader.
TEST(PlainRealTest, LeavesOtherFormsToTheGeneralReader) {
  for (const char* text : {"", ".", "-", "-.", "+1", "+.5", "inf", "-inf", "nan", "I", "'1'", "e5", "--1"}) {
    double value = 7.0;
    EXPECT_EQ(read_plain_real(text, value), 0u) << text;
    EXPECT_EQ(value, 7.0) << text;
  }
  // Beyond the range of a double without an exponent: the general reader gives the infinity.
  double value = 7.0;
  EXPECT_EQ(read_plain_real("1" + std::string(400, '0'), value), 0u);
  EXPECT_EQ(value, 7.0);
}

TEST(RealValueTest, LongDigitStringsAreReadWhole) {
  double value = 0.0;
  EXPECT_TRUE(parse_real_value("1" + std::string(119, '0'), value));
  EXPECT_EQ(value, 1e119);
  // The 25 ends at the 152nd decimal, so the mantissa is 25e-152 and the exponent 152 brings it
  // back to 25. Dropping late digits would give 0.
  EXPECT_TRUE(parse_real_value("0." + std::string(150, '0') + "25e152", value));
  EXPECT_EQ(value, 25.0);
}

TEST(RealValueTest, InfinityAndNanByTheirFirstLetter) {
  const RealCase cases[] = {
      {"INF", INFINITY}, {"inf", INFINITY}, {"-inf", -INFINITY}, {"+Infinity", INFINITY}, {"i", INFINITY},
      {"NaN", NAN},      {"n", NAN},        {"nonsense", NAN},   {"-NaN", NAN},           {"Ix9!", INFINITY},
  };
  for (const auto& c : cases) {
    double value = 0.0;
    EXPECT_TRUE(parse_real_value(c.text, value)) << c.text;
    // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct result.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(value)) << c.text;
    } else {
      EXPECT_EQ(value, c.expected) << c.text;
    }
  }
}

// Characters after a complete number still count: "1e3x" is refused, while "1.2.3" in the table
// above is accepted because a point belongs to the set.
TEST(RealValueTest, CharactersOutsideTheSetAreRefused) {
  for (const char* text : {"abc", "1.5x", "'1.5'", "1.5f", "$1", "1 5", "1e3x"}) {
    double value = 7.0;
    EXPECT_FALSE(parse_real_value(text, value)) << text;
  }
}

}  // namespace
}  // namespace kerbonix
