// Axis scales whose ticks are round numbers: steps of 1, 2 or 5 times a power
// of ten, on an axis that spans the data or is widened to whole ticks.
#pragma once

#include <string>
#include <vector>

namespace kerbonix::plot {

enum class AxisBounds {
  data,         // the axis spans the data exactly; the ticks lie inside it
  round_ticks,  // the axis is widened to begin and end on a tick
};

struct AxisScale {
  double low;
  double high;
  double step;
  std::vector<double> ticks;  // ascending, within [low, high]
  int decimals;               // digits after the point that the tick labels need
};

// The smallest step of 1, 2 or 5 × 10^k that is at least raw_step (> 0).
double nice_step(double raw_step);

// A scale covering [data_min, data_max] with about target_ticks intervals.
AxisScale nice_scale(double data_min, double data_max, int target_ticks, AxisBounds bounds);

// A tick value written with the scale's decimals, never as "-0".
std::string tick_label(double value, const AxisScale& scale);

}  // namespace kerbonix::plot
