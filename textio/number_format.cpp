// List-directed integer and real items and the fixed-point field Fw.d, written from
// the exact leading digits of a value with half-up rounding.
#include "textio/number_format.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "textio/decimal_digits.h"

namespace kerbonix {
namespace {

// Significant digits of the fixed form and of the exponent form of a list-directed real.
constexpr int fixed_form_digits = 15;
constexpr int exponent_form_digits = 16;
// Integer digits of a fixed field past this count are written as 0.
constexpr int fixed_field_integer_digits = 16;

std::size_t write_text(std::string_view text, char* out) {
  std::memcpy(out, text.data(), text.size());
  return text.size();
}

char digit_char(const DecimalDigits& digits, int index) {
  if (index < 0 || index >= static_cast<int>(digits.digit.size())) return '0';
  return static_cast<char>('0' + digits.digit[index]);
}

// The digits of a value 0.1 <= x < 10^15: integer digits (a lone 0 below 1), the point and
// the rest of the 15 significant digits.
char* write_list_fixed(const DecimalDigits& digits, char* out) {
  int integer_digits = digits.exponent;
  if (integer_digits == 0) *out++ = '0';
  for (int i = 0; i < fixed_form_digits; ++i) {
    if (i == integer_digits) *out++ = '.';
    *out++ = digit_char(digits, i);
  }
  if (integer_digits == fixed_form_digits) *out++ = '.';
  return out;
}

// d.ddddddddddddddd, "E", the sign of the exponent and three exponent digits.
char* write_list_exponent(const DecimalDigits& digits, char* out) {
  *out++ = digit_char(digits, 0);
  *out++ = '.';
  for (int i = 1; i < exponent_form_digits; ++i) *out++ = digit_char(digits, i);
  int exponent = digits.exponent - 1;
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  int magnitude = exponent < 0 ? -exponent : exponent;
  *out++ = static_cast<char>('0' + magnitude / 100);
  *out++ = static_cast<char>('0' + magnitude / 10 % 10);
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

// A word right-justified in the field, or asterisks when it does not fit.
void write_justified_word(std::string_view word, int width, char* out) {
  if (static_cast<int>(word.size()) > width) {
    std::memset(out, '*', static_cast<std::size_t>(width));
    return;
  }
  std::size_t blanks = static_cast<std::size_t>(width) - word.size();
  std::memset(out, ' ', blanks);
  std::memcpy(out + blanks, word.data(), word.size());
}

void write_non_finite_field(double value, int width, char* out) {
  if (std::isnan(value)) {
    write_justified_word("NaN", width, out);
    return;
  }
  bool negative = std::signbit(value);
  std::string_view long_word = negative ? "-Infinity" : "Infinity";
  std::string_view short_word = negative ? "-Inf" : "Inf";
  write_justified_word(static_cast<int>(long_word.size()) <= width ? long_word : short_word, width, out);
}

// Fw.d for 1 <= |x| < 10^(16-d), d <= 3, straight from the binary value. The first 17
// significant digits then reach the (d+1)-th place after the point, so rounding them
// half-up at d places rounds the exact value half-up there: floor(|x| * 10^d + 1/2),
// which integers give exactly. False for the other values.
bool format_fixed_directly(double value, int width, int decimals, char* out) {
  constexpr double limits[] = {1e16, 1e15, 1e14, 1e13};
  constexpr std::uint64_t scales[] = {1, 10, 100, 1000};
  if (decimals < 0 || decimals > 3) return false;
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 1.0 && magnitude < limits[decimals])) return false;
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - exponent;  // magnitude = mantissa / 2^shift, shift <= 52
  const std::uint64_t scale = scales[decimals];
  const std::uint64_t rounded =
      shift <= 0 ? (mantissa << -shift) * scale : (mantissa * scale + (std::uint64_t{1} << (shift - 1))) >> shift;
  const std::uint64_t integer_part = rounded / scale;
  std::uint64_t decimal_part = rounded % scale;
  char integer_digits[20];
  int count = 0;
  for (std::uint64_t rest = integer_part; rest != 0; rest /= 10)
    integer_digits[count++] = static_cast<char>('0' + rest % 10);
  const bool minus = value < 0;
  const int needed = (minus ? 1 : 0) + count + 1 + decimals;
  if (needed > width) {
    std::memset(out, '*', static_cast<std::size_t>(width));
    return true;
  }
  std::memset(out, ' ', static_cast<std::size_t>(width - needed));
  out += width - needed;
  if (minus) *out++ = '-';
  while (count > 0) *out++ = integer_digits[--count];
  *out++ = '.';
  for (int i = decimals - 1; i >= 0; --i, decimal_part /= 10) out[i] = static_cast<char>('0' + decimal_part % 10);
  return true;
}

}  // namespace

std::size_t format_list_integer(std::int32_t value, char* out) {
  char* start = out;
  *out++ = ' ';
  *out++ = value < 0 ? '-' : ' ';
  auto magnitude = static_cast<std::uint32_t>(value);
  if (value < 0) magnitude = 0u - magnitude;
  char reversed[10];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (count > 0) *out++ = reversed[--count];
  return static_cast<std::size_t>(out - start);
}

std::size_t format_list_real(double value, char* out) {
  if (std::isnan(value)) return write_text(std::signbit(value) ? " -NaN" : "  NaN", out);
  if (std::isinf(value)) return write_text(value < 0 ? " -INF" : "  INF", out);
  DecimalDigits exact = decimal_digits(value);
  if (exact.zero) return write_text("  0.000000000000000", out);

  char* start = out;
  *out++ = ' ';
  *out++ = exact.negative ? '-' : ' ';
  DecimalDigits sixteen = round_half_up(exact, exponent_form_digits);
  int exponent = sixteen.exponent;
  if (exponent < 0 || exponent > fixed_form_digits)
    return static_cast<std::size_t>(write_list_exponent(sixteen, out) - start);

  // Rounded to 15 - exponent places after the point.
  DecimalDigits fifteen = round_half_up(exact, exact.exponent + fixed_form_digits - exponent);
  // A value just below 10^15 whose rounding carries up to 10^15 is written like 10^15
  // itself, in exponent form.
  if (fifteen.exponent > fixed_form_digits) return static_cast<std::size_t>(write_list_exponent(fifteen, out) - start);
  return static_cast<std::size_t>(write_list_fixed(fifteen, out) - start);
}

void format_fixed(double value, int width, int decimals, char* out) {
  if (format_fixed_directly(value, width, decimals, out)) return;
  if (!std::isfinite(value)) {
    write_non_finite_field(value, width, out);
    return;
  }
  // Values below 10^-(decimals+1) follow the same rounding and so come out as zero.
  DecimalDigits exact = decimal_digits(value);
  DecimalDigits rounded = round_half_up(exact, exact.exponent + decimals);
  bool at_least_one = !rounded.zero && rounded.exponent >= 1;
  bool minus = rounded.negative && !rounded.zero;

  if (!at_least_one && decimals == 0) {
    write_justified_word("0.", width, out);
    return;
  }
  int integer_digits = at_least_one ? rounded.exponent : 0;
  int needed = (minus ? 1 : 0) + integer_digits + 1 + decimals;
  if (needed > width) {
    std::memset(out, '*', static_cast<std::size_t>(width));
    return;
  }
  bool leading_zero = !at_least_one && needed < width;
  int blanks = width - needed - (leading_zero ? 1 : 0);
  std::memset(out, ' ', static_cast<std::size_t>(blanks));
  out += blanks;
  if (minus) *out++ = '-';
  if (leading_zero) *out++ = '0';
  for (int i = 0; i < integer_digits; ++i) *out++ = i < fixed_field_integer_digits ? digit_char(rounded, i) : '0';
  *out++ = '.';
  for (int i = 0; i < decimals; ++i) *out++ = digit_char(rounded, rounded.exponent + i);
}

}  // namespace kerbonix
