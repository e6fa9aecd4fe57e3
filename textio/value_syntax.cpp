#include "textio/value_syntax.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "decimal/decimal_text.h"

namespace kerbonix {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The characters a real may hold, as a table: every character of every number read
// from the orbital tables passes this test.
constexpr std::array<bool, 256> real_characters = [] {
  std::array<bool, 256> accepted{};
  for (unsigned char c : {'.', 'E', 'e', 'D', 'd', 'Q', 'q', '+', '-'}) accepted[c] = true;
  for (unsigned char c = '0'; c <= '9'; ++c) accepted[c] = true;
  return accepted;
}();
bool is_real_character(char c) { return real_characters[static_cast<unsigned char>(c)]; }

}  // namespace

bool parse_integer_value(std::string_view text, std::int32_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t magnitude = 0;
  bool too_large = false;
  for (; i < text.size(); ++i) {
    if (!is_digit(text[i])) return false;
    if (!too_large) {
      magnitude = magnitude * 10 + (text[i] - '0');
      too_large = magnitude > 2147483648LL;
    }
  }
  std::int64_t signed_value = negative ? -magnitude : magnitude;
  value = too_large || signed_value > std::numeric_limits<std::int32_t>::max()
              ? std::numeric_limits<std::int32_t>::min()
              : static_cast<std::int32_t>(signed_value);
  return true;
}

bool parse_real_value(std::string_view text, double& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i < text.size() && (text[i] == 'I' || text[i] == 'i')) {
    value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return true;
  }
  if (i < text.size() && (text[i] == 'N' || text[i] == 'n')) {
    value = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  // The pattern: digits [. digits] [(E|D) [sign] digits | sign digits].
  const std::size_t mantissa = i;
  bool any_digit = false;
  while (i < text.size() && is_digit(text[i])) ++i, any_digit = true;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && is_digit(text[i])) ++i, any_digit = true;
  }
  const std::size_t mantissa_end = i;
  // The mantissa holds accepted characters only; the rest of the text must too.
  for (std::size_t k = mantissa_end; k < text.size(); ++k) {
    if (!is_real_character(text[k])) return false;
  }
  if (!any_digit) {
    value = negative ? -0.0 : 0.0;
    return true;
  }
  bool exponent_negative = false;
  std::size_t exponent_digits = 0;
  if (i < text.size()) {
    std::size_t j = i;
    char c = text[j];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') ++j;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent_negative = text[j++] == '-';
    if (j > i) {
      exponent_digits = j;
      while (j < text.size() && is_digit(text[j])) ++j;
      if (j == exponent_digits) exponent_digits = 0;  // an exponent without digits is no exponent
      i = j;
    }
  }
  double magnitude = 0.0;
  std::int64_t exponent = 0;
  if (exponent_digits != 0) {
    for (std::size_t k = exponent_digits; k < i && is_digit(text[k]); ++k) {
      if (exponent < 100000) exponent = exponent * 10 + (text[k] - '0');
    }
    if (exponent_negative) exponent = -exponent;
  }
  // Hand "digits.digits" and the exponent to the exact converter.
  std::string_view digits = text.substr(mantissa, mantissa_end - mantissa);
  const std::errc ec = exponent == 0 ? std::from_chars(digits.data(), digits.data() + digits.size(), magnitude).ec
                                     : read_digits_times_power(digits, exponent, magnitude);
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: the overflow gives an infinity, the underflow 0.
    std::size_t lead = digits.find_first_not_of("0.");
    std::size_t point = digits.find('.');
    if (point == std::string_view::npos) point = digits.size();
    std::int64_t scale =
        exponent + (lead < point ? static_cast<std::int64_t>(point - lead) : -static_cast<std::int64_t>(lead - point));
    magnitude = scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

std::size_t read_plain_real(std::string_view text, double& value) {
  const char* const first = text.data();
  const char* const end = first + text.size();
  const char* const digits = first != end && *first == '-' ? first + 1 : first;
  if (digits == end || !(is_digit(*digits) || *digits == '.')) return 0;
  // Up to 15 digits without a point (dates, counts): the integer itself, exact in a double.
  constexpr std::ptrdiff_t exact_integer_digits = 15;
  const char* const scan_end = end - digits > exact_integer_digits ? digits + exact_integer_digits + 1 : end;
  std::uint64_t whole = 0;
  const char* p = digits;
  for (; p != scan_end && is_digit(*p); ++p) whole = whole * 10 + static_cast<unsigned char>(*p - '0');
  if (p != digits && p - digits <= exact_integer_digits && (p == end || (*p != '.' && !is_digit(*p)))) {
    const double magnitude = static_cast<double>(whole);
    value = digits == first ? magnitude : -magnitude;
    return static_cast<std::size_t>(p - first);
  }
  // The converter reads this form itself; with a negative sign it rounds the magnitude
  // as without one. A text without a digit or out of range is left to the general reader.
  double read = 0.0;
  const auto [stop, ec] = std::from_chars(first, end, read, std::chars_format::fixed);
  if (ec != std::errc{}) return 0;
  value = read;
  return static_cast<std::size_t>(stop - first);
}

}  // namespace kerbonix
