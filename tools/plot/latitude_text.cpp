// Shortest digits by std::to_chars; the hemisphere from the sign.
#include "plot/latitude_text.h"

#include <charconv>
#include <cmath>

namespace kerbonix::plot {

std::string shortest_number(double value) {
  if (value == 0) value = 0.0;  // no "-0"
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string latitude_text(double degrees) {
  if (std::isnan(degrees)) return "NaN°";
  if (degrees == 0) return "0°";
  return shortest_number(std::fabs(degrees)) + (degrees < 0 ? "° S" : "° N");
}

}  // namespace kerbonix::plot
