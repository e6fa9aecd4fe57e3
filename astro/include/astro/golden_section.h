// Golden-section search: the place of the largest value of a function on an interval
// where it rises and then falls (or only rises or falls), to a given width.
#pragma once

#include <cmath>

namespace kerbonix {

// A point within width of where f is largest on [a, b], for f unimodal there.
template <class Function>
double golden_section_maximum(Function&& f, double a, double b, double width) {
  constexpr double inverse_ratio = 0.6180339887498949;  // (sqrt(5) - 1) / 2
  double x1 = b - inverse_ratio * (b - a);
  double x2 = a + inverse_ratio * (b - a);
  double f1 = f(x1);
  double f2 = f(x2);
  while (std::fabs(b - a) > width) {
    if (f1 < f2) {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = a + inverse_ratio * (b - a);
      f2 = f(x2);
    } else {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = b - inverse_ratio * (b - a);
      f1 = f(x1);
    }
  }
  return 0.5 * (a + b);
}

}  // namespace kerbonix
