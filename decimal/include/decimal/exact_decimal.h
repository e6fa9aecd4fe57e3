// Decimal numbers as typed on the command line, held exactly as a scaled integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kerbonix {

// digits × 10^-scale.
struct ExactDecimal {
  std::int64_t digits = 0;
  int scale = 0;
};

// The form of decimal_syntax.h, here with at most 18 significant digits and a value
// within the range of a double; nothing else.
std::optional<ExactDecimal> parse_exact_decimal(std::string_view text);

// The double nearest to the decimal; an infinity beyond the largest double.
double nearest_double(const ExactDecimal& value);

}  // namespace kerbonix
