// The one written form of a decimal number, shared by every reader of numbers:
// [+|-] digits [. digits] [e|E|d|D [+|-] digits], at least one digit before the
// exponent, nothing else and no blanks.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kerbonix {

// The parts of a decimal in that form, as views into its text.
struct DecimalSyntax {
  bool negative = false;
  std::string_view mantissa;         // the digits and their point, without the sign
  std::string_view integer_digits;   // before the point
  std::string_view fraction_digits;  // after it
  std::int64_t exponent = 0;         // clamped to ±decimal_exponent_limit

  // The decimal exponent of the leading nonzero digit (0 for 1 to 9.99..., -1 for
  // 0.1 to 0.999..., 2 for 100 to 999...); nothing when every digit is 0.
  std::optional<std::int64_t> magnitude() const;
};

// Far beyond any double; keeps sums of exponents and digit counts well inside 64 bits.
inline constexpr std::int64_t decimal_exponent_limit = 1'000'000'000;

// The parts of text, or nothing when it is not of that form.
std::optional<DecimalSyntax> scan_decimal(std::string_view text);

}  // namespace kerbonix
