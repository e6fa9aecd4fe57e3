// Decimal numbers as typed on the command line, held exactly as a scaled integer, and
// ranges whose points are the doubles nearest to START + k·STEP: never a sum of
// rounded steps nor a rounded product.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kerbonix::batch {

// digits × 10^-scale.
struct ExactDecimal {
  std::int64_t digits = 0;
  int scale = 0;
};

// The form that read_decimal reads, [+|-] digits [. digits] [e|E|d|D [+|-] digits]
// with at least one digit before the exponent, here with at most 18 significant digits;
// nothing else, no blanks.
std::optional<ExactDecimal> parse_exact_decimal(std::string_view text);

// The double nearest to the decimal.
double nearest_double(const ExactDecimal& value);

// Why a range has no points.
enum class RangeFault { none, zero_step, wrong_direction, too_many_points, out_of_range };

struct DecimalRange {
  std::vector<double> points;
  RangeFault fault = RangeFault::none;
};

// START, START + STEP, ... as far as STOP inclusive, at most max_points of them. STEP
// may be negative for a falling range; a STEP pointing away from STOP is a fault
// (unless START equals STOP).
DecimalRange decimal_range(const ExactDecimal& start, const ExactDecimal& stop, const ExactDecimal& step,
                           std::size_t max_points);

}  // namespace kerbonix::batch
