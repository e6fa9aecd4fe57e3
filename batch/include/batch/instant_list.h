// The instant lists of --time: comma-separated instants of UTC (YYYY-MM-DDThh:mm:ssZ) and
// repeating intervals Rn/START/DURATION, in the order given
// ("2025-06-21T12:00:00Z,R24/2025-12-21T00:00Z/PT1H").
#pragma once

#include <string_view>

#include "batch/value_list.h"

namespace kerbonix::batch {

// The instants as seconds since 2000-01-01T00:00:00Z, at most max_axis_values of them.
ValueList parse_instant_list(std::string_view text);

}  // namespace kerbonix::batch
