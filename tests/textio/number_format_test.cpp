// List-directed integer and real items and the Fw.d field, character for character.
#include "textio/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace kerbonix {
namespace {

// Turns numbers into text and compares the result with the expected characters, blanks included.
// Small wrappers give the formatting functions a local buffer and return a string: the list forms
// report their own length, while a fixed field has exactly the width asked for. Tables cover
// chosen values, grouped by the rule they show. The fixed field is also compared, over many
// generated values, with a slow second calculation that works on the exact decimal digits.
std::string list_integer(std::int32_t value) {
  char out[max_list_item_length];
  return std::string(out, format_list_integer(value, out));
}

std::string list_real(double value) {
  char out[max_list_item_length];
  std::size_t length = format_list_real(value, out);
  // The buffer has the size callers are expected to provide, so an item such as "
  // 1.797693134862316E+308", 24 characters long, must fit in it.
  EXPECT_LE(length, max_list_item_length);
  return std::string(out, length);
}

// The field, checking that nothing is written past its width.
std::string fixed(double value, int width, int decimals) {
  // The character after the field is read too, so the width must stay below 64.
  char out[64];
  // No field contains this mark, so finding it still in place after the field shows that the
  // character there was not written.
  std::memset(out, '#', sizeof out);
  format_fixed(value, width, decimals, out);
  EXPECT_EQ(out[width], '#') << "wrote past the field";
  return std::string(out, static_cast<std::size_t>(width));
}

TEST(ListInteger, TwoBlanksOrBlankAndMinusBeforeTheDigits) {
  struct Case {
    std::int32_t value;
    const char* text;
  };
  // A minus takes the place of the second blank. The smallest value has no positive counterpart in
  // 32 bits, so its digits cannot come from simply negating it.
  const Case cases[] = {
      {5, "  5"}, {-12, " -12"}, {0, "  0"}, {2147483647, "  2147483647"}, {-2147483648, " -2147483648"},
  };
  for (const Case& c : cases) EXPECT_EQ(list_integer(c.value), c.text) << c.value;
}

struct RealCase {
  double value;
  const char* text;
};

TEST(ListReal, FixedFormHasFifteenSignificantDigits) {
  // The digits before the point count towards the fifteen: 123456.789 has six, which leaves nine
  // decimals. The zero before the point of 0.5 does not count, so fifteen decimals follow.
  const RealCase cases[] = {
      {1.5, "  1.50000000000000"},
      {0.5, "  0.500000000000000"},
      {-65.0, " -65.0000000000000"},
      {65.0, "  65.0000000000000"},
      {123456.789, "  123456.789000000"},
      {0.1, "  0.100000000000000"},
      {999999999999999.0, "  999999999999999."},
      {999999999999999.375, "  999999999999999."},
      {-1000000.0, " -1000000.00000000"},
      {-1234560000000.0, " -1234560000000.00"},
      {2.675, "  2.67500000000000"},
      {2.0 / 3.0, "  0.666666666666667"},
      {1.0 / 3.0, "  0.333333333333333"},
  };
  for (const RealCase& c : cases) EXPECT_EQ(list_real(c.value), c.text) << c.value;
}

TEST(ListReal, RoundingCarryAddsAnIntegerDigit) {
  // The number of decimals depends on the rounded value. Just below 10, fifteen digits round up to
  // 10, which has two integer digits and so thirteen decimals, not fourteen.
  const RealCase cases[] = {
      {std::nextafter(1.0, 0.0), "  1.00000000000000"},
      {std::nextafter(10.0, 0.0), "  10.0000000000000"},
      {-std::nextafter(10.0, 0.0), " -10.0000000000000"},
      {99999999999999.95, "  100000000000000."},
      // Just below 10^15, a 15-digit rounding reaching 10^15 is written like 10^15.
      {999999999999999.5, "  1.000000000000000E+015"},
      {std::nextafter(1e15, 0.0), "  1.000000000000000E+015"},
  };
  for (const RealCase& c : cases) EXPECT_EQ(list_real(c.value), c.text) << c.value;
}

TEST(ListReal, ExponentFormBelowOneTenthAndFromTenToTheFifteenth) {
  // This form has sixteen significant digits, one more than the fixed form, and an exponent of
  // three digits with its sign.
  const RealCase cases[] = {
      {0.05, "  5.000000000000000E-002"},
      {0.09, "  9.000000000000000E-002"},
      // 0.0999999999999999916...: sixteen digits give 0.9999999999999999 x 10^-1.
      {0.09999999999999999, "  9.999999999999999E-002"},
      {1e15, "  1.000000000000000E+015"},
      {1e20, "  1.000000000000000E+020"},
      {-2.5e-7, " -2.500000000000000E-007"},
      {1.0 / 3.0 * 1e-5, "  3.333333333333333E-006"},
      {1e300, "  1.000000000000000E+300"},
      {-1e-300, " -1.000000000000000E-300"},
      {DBL_MAX, "  1.797693134862316E+308"},
      {DBL_MIN, "  2.225073858507201E-308"},
  };
  for (const RealCase& c : cases) EXPECT_EQ(list_real(c.value), c.text) << c.value;
}

TEST(ListReal, ZeroSubnormalsAndNonFiniteValues) {
  // Anything smaller in size than DBL_MIN is written as zero without a sign, while DBL_MIN itself
  // keeps its digits. A NaN does show its sign here, unlike in a fixed field.
  const RealCase cases[] = {
      {0.0, "  0.000000000000000"},
      {-0.0, "  0.000000000000000"},
      {5e-324, "  0.000000000000000"},
      {-5e-324, "  0.000000000000000"},
      {std::nextafter(DBL_MIN, 0.0), "  0.000000000000000"},
      {INFINITY, "  INF"},
      {-INFINITY, " -INF"},
      {NAN, "  NaN"},
      {std::copysign(NAN, -1.0), " -NaN"},
  };
  for (const RealCase& c : cases) EXPECT_EQ(list_real(c.value), c.text) << c.value;
}

// The width counts the sign and the point, so the text must be exactly that many characters long.
struct FixedCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

void expect_fields(const FixedCase* begin, const FixedCase* end) {
  for (const FixedCase* c = begin; c != end; ++c) {
    EXPECT_EQ(fixed(c->value, c->width, c->decimals), c->text)
        << "F" << c->width << "." << c->decimals << " of " << c->value;
  }
}

TEST(FixedField, WholeNumberFields) {
  // The point stays even without decimals, so 999999999 fills all ten places. A half rounds away
  // from zero, and -0.3 becomes 0 and loses its sign.
  const FixedCase cases[] = {
      {65.0, 10, 0, "       65."}, {65.5, 10, 0, "       66."}, {-65.4, 10, 0, "      -65."},
      {0.3, 10, 0, "        0."},  {-0.3, 10, 0, "        0."}, {0.7, 10, 0, "        1."},
      {-0.7, 10, 0, "       -1."}, {0.0, 10, 0, "        0."},  {-1000.0, 10, 0, "    -1000."},
      {0.5, 3, 0, " 1."},          {0.4, 2, 0, "0."},           {999999999.0, 10, 0, "999999999."},
  };
  expect_fields(std::begin(cases), std::end(cases));
}

TEST(FixedField, DecimalPlacesRoundHalfUpOnExactDigits) {
  // The stored binary value decides, not the decimal in the source: 2.675 is stored slightly below
  // the tie and gives 2.67, while 0.125 is exact and gives 0.13. The sign plays no part in the
  // rounding, so -0.125 gives -0.13.
  const FixedCase cases[] = {
      {123.456, 20, 2, "              123.46"},
      {479.377779, 20, 2, "              479.38"},
      {2.675, 20, 2, "                2.67"},
      {0.125, 20, 2, "                0.13"},
      {-0.125, 20, 2, "               -0.13"},
      {9.995, 5, 2, " 9.99"},
      {9.996, 5, 2, "10.00"},
      {0.999, 4, 2, "1.00"},
      {0.0005, 8, 3, "   0.001"},
      {-0.005, 20, 2, "               -0.01"},
  };
  expect_fields(std::begin(cases), std::end(cases));
}

TEST(FixedField, ValuesRoundingToZeroHaveNoSign) {
  // The sign can only be settled after rounding: -0.004 gives 0.00, where -0.005 in the test above
  // still gives -0.01.
  const FixedCase cases[] = {
      {-0.004, 20, 2, "                0.00"},
      {-0.0, 10, 2, "      0.00"},
      {-0.0004, 8, 3, "   0.000"},
      {1e-300, 20, 2, "                0.00"},
      {-1e-300, 20, 2, "                0.00"},
      {-5e-324, 6, 2, "  0.00"},
  };
  expect_fields(std::begin(cases), std::end(cases));
}

TEST(FixedField, LeadingZeroOnlyWhenThereIsRoomForIt) {
  // The zero before the point is given up first: -0.5 with two decimals needs five places with it
  // and four without. At three, even the short form does not fit.
  const FixedCase cases[] = {
      {0.5, 4, 2, "0.50"}, {0.5, 3, 2, ".50"}, {-0.5, 5, 2, "-0.50"}, {-0.5, 4, 2, "-.50"}, {-0.5, 3, 2, "***"},
  };
  expect_fields(std::begin(cases), std::end(cases));
}

TEST(FixedField, AsterisksWhenTooWide) {
  // The width has to be checked after rounding: -9.996 becomes -10.00, six characters for five
  // places. In a width of 1, 0.4 would have no room for a digit beside the point.
  const FixedCase cases[] = {
      {9999999999.0, 10, 0, "**********"},    {99.5, 3, 0, "***"}, {-10.0, 3, 0, "***"}, {-9.996, 5, 2, "*****"},
      {1e300, 20, 2, "********************"}, {0.4, 1, 0, "*"},
  };
  expect_fields(std::begin(cases), std::end(cases));
}

TEST(FixedField, IntegerDigitsPastTheSixteenthAreZero) {
  // An integer part is cut after sixteen digits, not rounded: the 7890 ending the first value
  // becomes 0000. When the seventeenth digit is a decimal it still counts, so 1234567890123456.75
  // keeps its 7 with three decimals and rounds up with none.
  const FixedCase cases[] = {
      {12345678901234567890.0, 25, 1, "   12345678901234560000.0"},
      {1152921504606846976.0, 20, 0, "1152921504606846000."},
      {1234567890123456.75, 20, 0, "   1234567890123457."},
      {1234567890123456.75, 22, 3, "  1234567890123456.700"},
  };
  expect_fields(std::begin(cases), std::end(cases));
}

// Fw.d by the rule itself, from the exact decimal expansion (to_chars with enough places is
// exact for a double of 1 or more): its first 17 significant digits, later ones 0, rounded
// half-up at d places, right-justified; asterisks when too wide.
std::string fixed_by_the_rule(double x, int w, int d) {
  // The largest double has 309 integer digits; with the point and 60 places that makes 370
  // characters.
  char exact[400];
  const char* end = std::to_chars(exact, exact + sizeof exact, std::fabs(x), std::chars_format::fixed, 60).ptr;
  std::string digits;
  std::size_t point = 0;
  for (const char* p = exact; p != end; ++p) {
    if (*p == '.') {
      // The point is left out of the digits and remembered as the number of digits before it.
      point = digits.size();
    } else {
      digits.push_back(*p);
    }
  }
  for (std::size_t i = 17; i < digits.size(); ++i) digits[i] = '0';  // x >= 1: no leading zeros
  std::string kept = digits.substr(0, point + static_cast<std::size_t>(d));
  // Half-up needs only the first dropped digit. For 9.995 with two decimals the digits begin 9994,
  // so 999 is kept, the 4 drops, and the result is 9.99.
  if (digits[point + static_cast<std::size_t>(d)] >= '5') {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    // Every kept digit was a 9 and is now 0: 9.996 with two decimals goes from 999 to 000, then to
    // 1000 with the point one place further right, giving 10.00.
    if (i == 0) {
      kept.insert(kept.begin(), '1');
      ++point;
    } else {
      ++kept[i - 1];
    }
  }
  // A value of 1 or more in size cannot round to zero, so the minus needs no second look.
  std::string text = (x < 0 ? "-" : "") + kept.substr(0, point) + "." + kept.substr(point);
  if (static_cast<int>(text.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

TEST(FixedField, ValuesFromOneUpFollowTheRuleExactly) {
  // The fixed seed repeats the same sequence on each run, so a failing value can be found again.
  std::mt19937_64 random(17);
  std::vector<double> values = {1.0,
                                9.995,
                                9.994999999999999,
                                341.445,
                                0.125 * 8193,
                                99999999999999.99,
                                999999999999.9995,
                                1e13 - 0.5,
                                9007199254740993.0,
                                4503599627370496.5};
  for (int k = 0; k < 100000; ++k) {
    // Drawing the exponent instead of the value spreads the numbers evenly over the magnitudes;
    // drawn directly, nearly all would have fifteen or sixteen integer digits.
    const double exponent = std::uniform_real_distribution<double>(0.0, 16.0)(random);
    double x = std::pow(10.0, exponent);
    if (k % 3 == 0) x = std::round(x * 8.0) / 8.0;  // ties in binary: .125, .5, .875 ...
    values.push_back(k % 2 == 0 ? x : -x);
  }
  for (double x : values) {
    for (int d = 0; d <= 4; ++d) {
      // Below this bound the integer digits and decimals together are at most sixteen, so the
      // digit that decides the rounding is the seventeenth at the latest. Values below 1 are left
      // out because their leading zeros would be counted as significant digits.
      if (std::fabs(x) >= std::pow(10.0, 16 - d) || std::fabs(x) < 1.0) continue;
      // Width 20 holds every value that gets here; width 10 is too narrow for the larger ones and
      // brings in the asterisks.
      for (int w : {20, 10}) {
        ASSERT_EQ(fixed(x, w, d), fixed_by_the_rule(x, w, d)) << std::hexfloat << x << " F" << w << "." << d;
      }
    }
  }
}

TEST(FixedField, NonFiniteValuesAsWords) {
  // The long word is used when it fits, with its minus if there is one, then the short one, then
  // asterisks: negative infinity needs nine places for the first and four for the second. NaN is
  // written without a sign.
  const FixedCase cases[] = {
      {NAN, 10, 2, "       NaN"},
      {std::copysign(NAN, -1.0), 5, 1, "  NaN"},
      {NAN, 2, 0, "**"},
      {INFINITY, 10, 2, "  Infinity"},
      {INFINITY, 8, 0, "Infinity"},
      {INFINITY, 7, 0, "    Inf"},
      {INFINITY, 3, 0, "Inf"},
      {INFINITY, 2, 0, "**"},
      {-INFINITY, 9, 0, "-Infinity"},
      {-INFINITY, 8, 0, "    -Inf"},
      {-INFINITY, 3, 0, "***"},
  };
  expect_fields(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace kerbonix
