// The names by which callers of the library ask for a row: its own, from the list of
// quantities (instant_at_utc), or the batch program's (instant), which names the first
// of the forms that share it.
#pragma once

#include <string_view>

#include "quantities/quantity.h"

namespace kerbonix::library {

std::string_view row_key(const QuantityRow& row);

// The row of either name, or nullptr.
const QuantityRow* row_called(std::string_view name);

}  // namespace kerbonix::library
