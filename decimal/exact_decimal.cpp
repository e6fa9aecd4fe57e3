// The digits are gathered into a 64-bit integer, the point and the exponent into the
// scale; the nearest double is found by from_chars on the decimal written out again.
#include "decimal/exact_decimal.h"

#include <charconv>
#include <cmath>

#include "decimal/decimal_syntax.h"

namespace kerbonix {

namespace {

constexpr int max_significant_digits = 18;
// Beyond the exponents of doubles, and far inside int.
constexpr std::int64_t max_scale = 1000;

}  // namespace

std::optional<ExactDecimal> parse_exact_decimal(std::string_view text) {
  const std::optional<DecimalSyntax> parts = scan_decimal(text);
  if (!parts) return std::nullopt;
  std::int64_t digits = 0;
  int significant = 0;
  for (const std::string_view part : {parts->integer_digits, parts->fraction_digits}) {
    for (const char c : part) {
      if (significant == 0 && c == '0') continue;
      if (++significant > max_significant_digits) return std::nullopt;
      digits = digits * 10 + (c - '0');
    }
  }
  const std::int64_t scale = static_cast<std::int64_t>(parts->fraction_digits.size()) - parts->exponent;
  if (scale > max_scale || scale < -max_scale) return std::nullopt;
  const ExactDecimal value{parts->negative ? -digits : digits, static_cast<int>(scale)};
  if (!std::isfinite(nearest_double(value))) return std::nullopt;
  return value;
}

double nearest_double(const ExactDecimal& value) {
  char text[48];  // up to 20 characters of digits, "e", up to 11 of exponent
  char* const exponent = std::to_chars(text, text + 24, value.digits).ptr;
  *exponent = 'e';
  char* const end = std::to_chars(exponent + 1, text + sizeof text, -value.scale).ptr;
  double result = 0.0;
  const auto read = std::from_chars(text, end, result);
  if (read.ec == std::errc::result_out_of_range && -value.scale > 0) {
    return value.digits < 0 ? -HUGE_VAL : HUGE_VAL;
  }
  return result;
}

}  // namespace kerbonix
