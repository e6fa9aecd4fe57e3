// Latitudes as people read them: "65° N", "65° S", and "0°" at the equator.
#pragma once

#include <string>

namespace kerbonix::plot {

// The latitude in degrees with its hemisphere; the number in its shortest form.
std::string latitude_text(double degrees);

// A number in the shortest form that reads back to the same double ("65", "-21.5").
std::string shortest_number(double value);

}  // namespace kerbonix::plot
