// Numbers are checked against their written form here and converted by
// std::from_chars, which rounds correctly, after the exponent has been adjusted.
#include "series/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace kerbonix {
namespace {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_digits(std::string_view text, std::size_t at) {
  while (at < text.size() && is_digit(text[at])) ++at;
  return at;
}

// Far beyond any double; keeps the sum with the power well inside 64 bits.
constexpr std::int64_t exponent_limit = 1'000'000;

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
  std::size_t at = 0;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  const std::size_t mantissa_start = at;
  at = skip_digits(text, at);
  std::size_t digit_count = at - mantissa_start;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction_start = ++at;
    at = skip_digits(text, at);
    digit_count += at - fraction_start;
  }
  if (digit_count == 0) return std::nullopt;
  const std::string_view mantissa = text.substr(mantissa_start, at - mantissa_start);

  std::int64_t exponent = 0;
  if (at < text.size()) {
    const char marker = text[at];
    if (marker != 'e' && marker != 'E' && marker != 'd' && marker != 'D') return std::nullopt;
    ++at;
    const bool negative_exponent = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const std::size_t exponent_start = at;
    at = skip_digits(text, at);
    if (at == exponent_start || at != text.size()) return std::nullopt;
    for (std::size_t i = exponent_start; i < at; ++i) {
      exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), exponent_limit);
    }
    if (negative_exponent) exponent = -exponent;
  }
  exponent += power;

  // sign, mantissa, 'e', exponent; on the stack unless the mantissa is very long
  char short_number[64];
  std::string long_number;
  char* number = short_number;
  const std::size_t length_bound = mantissa.size() + 24;
  if (length_bound > sizeof short_number) {
    long_number.resize(length_bound);
    number = long_number.data();
  }
  char* end = number;
  if (negative) *end++ = '-';
  end = std::copy(mantissa.begin(), mantissa.end(), end);
  *end++ = 'e';
  end = std::to_chars(end, number + length_bound, exponent).ptr;

  double value = 0.0;
  const auto result = std::from_chars(number, end, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Below the smallest double the value is a zero; beyond the largest it is refused.
    if (exponent > 0) return std::nullopt;
    return negative ? -0.0 : 0.0;
  }
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

double scaled_decimal(double value, int power) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return read_decimal(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), power).value_or(value);
}

}  // namespace kerbonix
