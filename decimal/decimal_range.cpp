// The points of a range are computed in integers at the common scale of its three
// decimals, then written as a decimal text and read back with from_chars, which gives
// the double nearest to that exact decimal.
#include "decimal/decimal_range.h"

#include <algorithm>
#include <limits>

namespace kerbonix {

namespace {

// value × 10^power, false when it leaves the 64-bit range.
bool scale_up(std::int64_t value, int power, std::int64_t& result) {
  __int128 scaled = value;
  for (int i = 0; i < power; ++i) {
    scaled *= 10;
    if (scaled > std::numeric_limits<std::int64_t>::max() || scaled < std::numeric_limits<std::int64_t>::min()) {
      return false;
    }
  }
  result = static_cast<std::int64_t>(scaled);
  return true;
}

}  // namespace

DecimalRange decimal_range(const ExactDecimal& start, const ExactDecimal& stop, const ExactDecimal& step,
                           std::size_t max_points) {
  DecimalRange range;
  const int scale = std::max({start.scale, stop.scale, step.scale});
  std::int64_t first = 0, last = 0, increment = 0;
  if (!scale_up(start.digits, scale - start.scale, first) || !scale_up(stop.digits, scale - stop.scale, last) ||
      !scale_up(step.digits, scale - step.scale, increment)) {
    range.fault = RangeFault::out_of_range;
    return range;
  }
  if (increment == 0) {
    range.fault = RangeFault::zero_step;
    return range;
  }
  const __int128 span = static_cast<__int128>(last) - first;
  if ((span > 0 && increment < 0) || (span < 0 && increment > 0)) {
    range.fault = RangeFault::wrong_direction;
    return range;
  }
  const __int128 count = span / increment + 1;
  if (count > static_cast<__int128>(max_points)) {
    range.fault = RangeFault::too_many_points;
    return range;
  }
  range.points.reserve(static_cast<std::size_t>(count));
  for (__int128 k = 0; k < count; ++k) {
    range.points.push_back(nearest_double(ExactDecimal{static_cast<std::int64_t>(first + k * increment), scale}));
  }
  return range;
}

}  // namespace kerbonix
