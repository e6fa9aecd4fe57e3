// A scan from left to right that only finds where the parts begin and end; the
// readers convert them.
#include "decimal/decimal_syntax.h"

#include <algorithm>

namespace kerbonix {
namespace {

// One index moves through the text past the sign, digits, point and exponent, with skip_digits
// taking it over each run of digits. The parts found are views, so the caller's text must outlive
// them. magnitude needs only those views and the exponent to size a number before any conversion.
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_digits(std::string_view text, std::size_t at) {
  while (at < text.size() && is_digit(text[at])) ++at;
  return at;
}

}  // namespace

std::optional<std::int64_t> DecimalSyntax::magnitude() const {
  const std::size_t in_integer = integer_digits.find_first_not_of('0');
  if (in_integer != std::string_view::npos) {
    // For 0012.5e3 the first nonzero digit is at 2 of 4, giving 3 + (4 - 2) - 1 = 4, as in 1.25e4.
    return exponent + static_cast<std::int64_t>(integer_digits.size() - in_integer) - 1;
  }
  const std::size_t in_fraction = fraction_digits.find_first_not_of('0');
  if (in_fraction == std::string_view::npos) return std::nullopt;
  // For 0.05 the index is 1, giving 0 - 1 - 1 = -2.
  return exponent - static_cast<std::int64_t>(in_fraction) - 1;
}

std::optional<DecimalSyntax> scan_decimal(std::string_view text) {
  DecimalSyntax parts;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) parts.negative = text[at++] == '-';
  const std::size_t integer_start = at;
  at = skip_digits(text, at);
  parts.integer_digits = text.substr(integer_start, at - integer_start);
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction_start = ++at;
    at = skip_digits(text, at);
    parts.fraction_digits = text.substr(fraction_start, at - fraction_start);
  }
  // Digits on one side are enough: "5." and ".5" pass, a lone sign or point does not.
  if (parts.integer_digits.empty() && parts.fraction_digits.empty()) return std::nullopt;
  parts.mantissa = text.substr(integer_start, at - integer_start);
  if (at == text.size()) return parts;

  const char marker = text[at++];
  if (marker != 'e' && marker != 'E' && marker != 'd' && marker != 'D') return std::nullopt;
  const bool negative_exponent = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  const std::size_t exponent_start = at;
  at = skip_digits(text, at);
  if (at == exponent_start || at != text.size()) return std::nullopt;
  for (std::size_t i = exponent_start; i < at; ++i) {
    // Clamping at each digit keeps the product near 10^10, so a long exponent cannot overflow.
    parts.exponent = std::min<std::int64_t>(parts.exponent * 10 + (text[i] - '0'), decimal_exponent_limit);
  }
  if (negative_exponent) parts.exponent = -parts.exponent;
  return parts;
}

}  // namespace kerbonix
