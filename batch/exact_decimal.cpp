// The points of a range are computed in integers at the common scale of its three
// decimals, then written as a decimal text and read back with from_chars, which gives
// the double nearest to that exact decimal.
#include "batch/exact_decimal.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace kerbonix::batch {

namespace {

// Any 18-digit number fits in 64 bits, so neither building the digits nor negating them can
// overflow.
constexpr int max_significant_digits = 18;
constexpr int max_exponent = 400;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// value × 10^power, false when it leaves the 64-bit range.
bool scale_up(std::int64_t value, int power, std::int64_t& result) {
  // The range is tested after each step, so the product is at most ten times a 64-bit value and
  // cannot overflow 128 bits. Zero passes for any power.
  __int128 scaled = value;
  for (int i = 0; i < power; ++i) {
    scaled *= 10;
    if (scaled > std::numeric_limits<std::int64_t>::max() || scaled < std::numeric_limits<std::int64_t>::min()) {
      return false;
    }
  }
  result = static_cast<std::int64_t>(scaled);
  return true;
}

}  // namespace

// Collects the digits as one integer and counts those after the point in scale, from which the
// exponent is then subtracted. "-1.50e1" gives digits -150 and scale 2 - 1 = 1, which is -15.
std::optional<ExactDecimal> parse_exact_decimal(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t digits = 0;
  int significant = 0, scale = 0, digit_count = 0;
  bool after_point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !after_point) {
      after_point = true;
      continue;
    }
    if (!is_digit(c)) break;
    ++digit_count;
    if (after_point) ++scale;
    // Leading zeros move the scale but use up none of the 18 digits: "0.002" is digits 2, scale 3.
    // Trailing zeros do count towards the limit.
    if (significant == 0 && c == '0') continue;
    if (++significant > max_significant_digits) return std::nullopt;
    digits = digits * 10 + (c - '0');
  }
  if (digit_count == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    ++i;
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    int exponent = 0;
    for (; i < text.size() && is_digit(text[i]); ++i) {
      exponent = exponent * 10 + (text[i] - '0');
      // Testing at each digit keeps the exponent far from int overflow, however long the text.
      if (exponent > max_exponent) return std::nullopt;
    }
    scale += negative_exponent ? exponent : -exponent;
  }
  // Rejects whatever was left unread, such as a second point, a trailing blank or a letter after
  // the exponent sign.
  if (i != text.size()) return std::nullopt;
  return ExactDecimal{negative ? -digits : digits, scale};
}

double nearest_double(const ExactDecimal& value) {
  char text[48];  // up to 20 characters of digits, "e", up to 11 of exponent
  // Digits 150 with scale 1 become "150e-1", so the only rounding is the one from_chars makes.
  char* const exponent = std::to_chars(text, text + 24, value.digits).ptr;
  *exponent = 'e';
  char* const end = std::to_chars(exponent + 1, text + sizeof text, -value.scale).ptr;
  double result = 0.0;
  std::from_chars(text, end, result);
  return result;
}

// Brings the three decimals to the finest scale among them, then counts and steps in integers.
// From 0 to 1 by 0.25 becomes 0, 100 and 25 at scale 2, giving 100 / 25 + 1 = 5 points. On a
// fault, points stays empty.
DecimalRange decimal_range(const ExactDecimal& start, const ExactDecimal& stop, const ExactDecimal& step,
                           std::size_t max_points) {
  DecimalRange range;
  const int scale = std::max({start.scale, stop.scale, step.scale});
  std::int64_t first = 0, last = 0, increment = 0;
  if (!scale_up(start.digits, scale - start.scale, first) || !scale_up(stop.digits, scale - stop.scale, last) ||
      !scale_up(step.digits, scale - step.scale, increment)) {
    range.fault = RangeFault::out_of_range;
    return range;
  }
  if (increment == 0) {
    range.fault = RangeFault::zero_step;
    return range;
  }
  // The difference of two 64-bit values can need 65 bits.
  const __int128 span = static_cast<__int128>(last) - first;
  if ((span > 0 && increment < 0) || (span < 0 && increment > 0)) {
    range.fault = RangeFault::wrong_direction;
    return range;
  }
  // The signs agree by now, so the quotient is not negative, and truncation drops a partial last
  // step: 0 to 10 by 3 gives 4 points, ending at 9. Equal ends give one point for either sign of
  // step.
  const __int128 count = span / increment + 1;
  // Must come before reserve, which would otherwise ask for memory for an unbounded count.
  if (count > static_cast<__int128>(max_points)) {
    range.fault = RangeFault::too_many_points;
    return range;
  }
  range.points.reserve(static_cast<std::size_t>(count));
  for (__int128 k = 0; k < count; ++k) {
    // Each value lies between first and last, so the cast back to 64 bits loses nothing.
    range.points.push_back(nearest_double(ExactDecimal{static_cast<std::int64_t>(first + k * increment), scale}));
  }
  return range;
}

}  // namespace kerbonix::batch
