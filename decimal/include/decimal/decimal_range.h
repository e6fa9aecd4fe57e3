// Ranges whose points are the doubles nearest to START + k·STEP: never a sum of
// rounded steps nor a rounded product.
#pragma once

#include <cstddef>
#include <vector>

#include "decimal/exact_decimal.h"

namespace kerbonix {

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

}  // namespace kerbonix
