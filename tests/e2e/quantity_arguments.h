// A small grid of every quantity for whole-program tests: each of its axes with a few
// values and each of its settings with one, as the quantity's row names them.
#pragma once

#include <string>
#include <vector>

#include "quantities/quantity.h"

namespace kerbonix::e2e {

// A few values of each axis; the dates -1, -0.5 and 0 (0 alone at instants of UTC), the
// month axes whole months.
std::string values_of(GridAxis axis);

// One value of each setting; the values of its axis for one that the files hold as an axis.
std::string value_of(Setting setting);

// Whether the quantity is at instants of UTC: it takes the orbit of one date, 0 here.
bool takes_instants(const QuantityRow& row);

// The quantity's name, --dates and the option of each of its axes and settings.
std::vector<std::string> arguments_of(const QuantityRow& row);

}  // namespace kerbonix::e2e
