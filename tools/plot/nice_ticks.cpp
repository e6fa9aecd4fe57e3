// Tick values are computed as whole multiples of the step, so that they do
// not drift by repeated addition.
#include "plot/nice_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kerbonix::plot {

double nice_step(double raw_step) {
  const double power = std::pow(10.0, std::floor(std::log10(raw_step)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    // The tolerance keeps a raw step of exactly 0.3 from becoming 0.5 because of rounding.
    if (raw_step <= factor * power * (1.0 + 1e-9)) return factor * power;
  }
  return 10.0 * power;
}

AxisScale nice_scale(double data_min, double data_max, int target_ticks, AxisBounds bounds) {
  if (!(data_max > data_min)) {
    // A flat series gets a small span around its value.
    const double half_span = data_min == 0.0 ? 1.0 : std::abs(data_min) * 0.01;
    data_min -= half_span;
    data_max += half_span;
  }
  AxisScale scale{};
  scale.step = nice_step((data_max - data_min) / std::max(target_ticks, 1));
  const bool widen = bounds == AxisBounds::round_ticks;
  const double first = widen ? std::floor(data_min / scale.step + 1e-9) : std::ceil(data_min / scale.step - 1e-9);
  const double last = widen ? std::ceil(data_max / scale.step - 1e-9) : std::floor(data_max / scale.step + 1e-9);
  scale.low = widen ? first * scale.step : data_min;
  scale.high = widen ? last * scale.step : data_max;
  for (double multiple = first; multiple <= last; multiple += 1.0) scale.ticks.push_back(multiple * scale.step);
  scale.decimals = std::max(0, -static_cast<int>(std::floor(std::log10(scale.step) + 1e-9)));
  return scale;
}

std::string tick_label(double value, const AxisScale& scale) {
  if (std::abs(value) < scale.step * 1e-6) value = 0.0;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", scale.decimals, value);
  return text;
}

}  // namespace kerbonix::plot
