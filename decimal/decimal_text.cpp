// Numbers are checked against their written form here and converted by
// std::from_chars, which rounds correctly, after the exponent has been adjusted.
#include "decimal/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "decimal/decimal_syntax.h"

namespace kerbonix {
namespace {

// Decimal exponents of the leading digit beyond which every value is beyond the
// largest double, or rounds to zero.
constexpr std::int64_t largest_magnitude = 308;
constexpr std::int64_t smallest_magnitude = -325;

}  // namespace

void append_shortest_decimal(std::string& text, double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.append(buffer, result.ptr);
}

std::string shortest_decimal(double value) {
  std::string text;
  append_shortest_decimal(text, value);
  return text;
}

std::optional<double> read_decimal(std::string_view text, int power) {
  const std::optional<DecimalSyntax> parts = scan_decimal(text);
  if (!parts) return std::nullopt;
  const double zero = parts->negative ? -0.0 : 0.0;
  const std::optional<std::int64_t> leading = parts->magnitude();
  if (!leading) return zero;
  const std::int64_t magnitude = *leading + power;
  if (magnitude > largest_magnitude) return std::nullopt;
  if (magnitude < smallest_magnitude) return zero;

  double absolute = 0.0;
  const std::errc error = read_digits_times_power(parts->mantissa, parts->exponent + power, absolute);
  if (error == std::errc::result_out_of_range) {
    // Next to the largest double the value may lie beyond it; next to the smallest it is a zero.
    if (magnitude >= 0) return std::nullopt;
    return zero;
  }
  if (error != std::errc{} || !std::isfinite(absolute)) return std::nullopt;
  return parts->negative ? -absolute : absolute;
}

std::errc read_digits_times_power(std::string_view digits, std::int64_t exponent, double& value) {
  // digits, 'e', exponent; on the stack unless the digits are very many
  char short_number[64];
  std::string long_number;
  char* number = short_number;
  const std::size_t length_bound = digits.size() + 24;
  if (length_bound > sizeof short_number) {
    long_number.resize(length_bound);
    number = long_number.data();
  }
  char* end = std::copy(digits.begin(), digits.end(), number);
  *end++ = 'e';
  end = std::to_chars(end, number + length_bound, exponent).ptr;
  const auto result = std::from_chars(number, end, value);
  if (result.ec == std::errc{} && result.ptr != end) return std::errc::invalid_argument;
  return result.ec;
}

double scaled_decimal(double value, int power) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return read_decimal(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), power).value_or(value);
}

}  // namespace kerbonix
