// Leading decimal digits of doubles against the exact expansion, and half-up rounding.
#include "textio/decimal_digits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace kerbonix {
namespace {

// Spells out every stored digit, trailing zeros included, so a comparison also covers the places
// after the last nonzero digit.
std::string digit_string(const DecimalDigits& digits) {
  std::string text;
  for (unsigned char d : digits.digit) text += static_cast<char>('0' + d);
  return text;
}

// The inverse of digit_string for nonzero values. The text may hold at most as many digits as the
// array, 17 here, and the sign is left to the caller.
DecimalDigits from_digit_string(const std::string& text, int exponent) {
  DecimalDigits digits;
  for (std::size_t i = 0; i < text.size(); ++i) digits.digit[i] = static_cast<unsigned char>(text[i] - '0');
  digits.exponent = exponent;
  digits.zero = false;
  return digits;
}

// The exact expansion, cut to 17 digits. |value| = m * 2^k with m < 2^53 has no nonzero
// digit past 10^min(k, 0), so printing down to that place (one more for the estimate of
// the leading place) shows every digit and nothing is rounded.
void expect_matches_exact_expansion(double value) {
  int binary_exponent;
  std::frexp(value, &binary_exponent);
  // frexp gives a fraction in [0.5, 1), so taking 53 from its exponent makes the fraction a whole
  // number m. For 0.125 the exponent is -2 and k is -55.
  int k = binary_exponent - 53;
  int leading_place = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  // At least 16 places after the point, for 17 digits in all. For 0.125 the leading place is -1,
  // so the precision is max(16, -1 + 1 + 55) = 55.
  int precision = std::max(16, leading_place + 1 + std::max(0, -k));
  // The longest text comes from the smallest normal doubles: for DBL_MIN, k is -1074 and the
  // leading place -308, so 767 places, and 775 bytes with the first digit, point, exponent and
  // final NUL.
  char text[800];
  std::snprintf(text, sizeof text, "%.*e", precision, std::fabs(value));
  // Takes the digit before the point, skips the point, and takes the 16 after it, without
  // rounding.
  std::string expected_digits = std::string(1, text[0]) + std::string(text + 2, 16);
  // printf puts the point after the first digit, DecimalDigits before it, hence the added 1: 0.125
  // prints as 1.25e-01 and has exponent 0.
  int expected_exponent = std::atoi(std::strchr(text, 'e') + 1) + 1;

  DecimalDigits digits = decimal_digits(value);
  ASSERT_FALSE(digits.zero) << value;
  ASSERT_EQ(digit_string(digits), expected_digits) << text;
  ASSERT_EQ(digits.exponent, expected_exponent) << text;
  ASSERT_EQ(digits.negative, std::signbit(value)) << text;
}

// A double of random sign and fraction whose biased exponent is drawn from [low, high].
double random_double(std::mt19937_64& random, int low, int high) {
  std::uint64_t bits = random();
  std::uint64_t biased = static_cast<std::uint64_t>(low) + (bits >> 11) % static_cast<std::uint64_t>(high - low + 1);
  // The mask keeps the sign and the 52 fraction bits. The exponent has to stay within 1 to 2046: 0
  // would give zeros or subnormals, 2047 infinities or NaNs.
  bits = (bits & 0x800f'ffff'ffff'ffff) | (biased << 52);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(DecimalDigits, MatchesExactExpansionOverAllMagnitudes) {
  // The fixed seed repeats the same values in every run, so a failure can be reproduced.
  std::mt19937_64 random(20240611);
  // Every normal magnitude, then more of the ordinary ones (about 1e-9 to 1e40).
  for (int i = 0; i < 100000; ++i) expect_matches_exact_expansion(random_double(random, 1, 2046));
  for (int i = 0; i < 200000; ++i) expect_matches_exact_expansion(random_double(random, 990, 1160));
}

TEST(DecimalDigits, MatchesExactExpansionNearPowersAndPathLimits) {
  std::vector<double> anchors;
  for (int n = -307; n <= 308; ++n) anchors.push_back(std::pow(10.0, n));
  for (int n = -1022; n <= 1023; ++n) anchors.push_back(std::ldexp(1.0, n));
  for (double anchor : anchors) {
    double below = anchor;
    double above = anchor;
    for (int step = 0; step < 4; ++step) {
      // Steps below 2^-1022 are subnormal, which decimal_digits reports as zero, so they cannot
      // match an expansion.
      if (below >= DBL_MIN) expect_matches_exact_expansion(below);
      // Negated, so that the anchors are checked with both signs, the steps above them as negative
      // values.
      if (std::isfinite(above)) expect_matches_exact_expansion(-above);
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, INFINITY);
    }
  }
  for (int n = 1; n <= 100000; n += 7) expect_matches_exact_expansion(-1000.0 * n);
}

TEST(DecimalDigits, KnownValues) {
  struct Case {
    double value;
    const char* digits;
    int exponent;
  };
  // The digits are cut, not rounded: the double nearest 2.675 lies just below it and shows as
  // 26749999999999998. Exponent 1 then reads as 0.2674... times 10.
  const Case cases[] = {
      {2.675, "26749999999999998", 1},      {0.125, "12500000000000000", 0},   {479.377779, "47937777899999997", 3},
      {-1000.0, "10000000000000000", 4},    {1e300, "10000000000000000", 301}, {DBL_MAX, "17976931348623157", 309},
      {DBL_MIN, "22250738585072013", -307},
  };
  for (const Case& c : cases) {
    DecimalDigits digits = decimal_digits(c.value);
    EXPECT_EQ(digit_string(digits), c.digits) << c.value;
    EXPECT_EQ(digits.exponent, c.exponent) << c.value;
    EXPECT_FALSE(digits.zero) << c.value;
  }
}

TEST(DecimalDigits, ZeroAndSubnormalsAreZero) {
  for (double value : {0.0, -0.0, 5e-324, -5e-324, std::nextafter(DBL_MIN, 0.0)}) {
    DecimalDigits digits = decimal_digits(value);
    EXPECT_TRUE(digits.zero) << value;
    EXPECT_EQ(digits.exponent, 0) << value;
    EXPECT_EQ(digit_string(digits), std::string(17, '0')) << value;
    // The sign outlives the zero result, so -0.0 and a negative subnormal still count as negative.
    EXPECT_EQ(digits.negative, std::signbit(value)) << value;
  }
}

TEST(RoundHalfUp, RoundsAtTheRequestedDigit) {
  struct Case {
    const char* digits;
    int exponent;
    int significant;
    const char* rounded;  // empty for a zero result
    int rounded_exponent;
  };
  // A carry through all nines leaves a single 1 and raises the exponent, as 0.9995 to 3 digits
  // does. Only the first dropped digit decides: ...949 to 15 digits looks at the 4 and stays. With
  // 0 digits kept, 0.5 becomes 1 and 0.4999... becomes zero; with fewer than 0 even all nines
  // become zero, and more than 17 changes nothing.
  const Case cases[] = {
      {"26749999999999998", 1, 3, "26700000000000000", 1},
      {"12500000000000000", 0, 2, "13000000000000000", 0},
      {"12345678901234567", 5, 17, "12345678901234567", 5},
      {"12345678901234567", 5, 40, "12345678901234567", 5},
      {"99999999999999995", -1, 16, "10000000000000000", 0},
      {"99999999999999949", 3, 15, "99999999999999900", 3},
      {"99950000000000000", 1, 3, "10000000000000000", 2},
      {"19999999999999999", 2, 1, "20000000000000000", 2},
      {"50000000000000000", 0, 0, "10000000000000000", 1},
      {"49999999999999999", 0, 0, "", 0},
      {"99999999999999999", -3, -1, "", 0},
  };
  for (const Case& c : cases) {
    DecimalDigits source = from_digit_string(c.digits, c.exponent);
    // Negative throughout, which shows that rounding goes by magnitude alone and that a zero
    // result keeps its sign.
    source.negative = true;
    DecimalDigits rounded = round_half_up(source, c.significant);
    std::string expected = *c.rounded ? c.rounded : std::string(17, '0');
    EXPECT_EQ(digit_string(rounded), expected) << c.digits << " to " << c.significant;
    EXPECT_EQ(rounded.exponent, c.rounded_exponent) << c.digits << " to " << c.significant;
    EXPECT_EQ(rounded.zero, *c.rounded == '\0') << c.digits << " to " << c.significant;
    EXPECT_TRUE(rounded.negative);
  }
}

}  // namespace
}  // namespace kerbonix
