// Start-up: arithmetic mode, parameter file, the check of the negative-time
// element file, and the time grid of every run.
#pragma once

#include <cstdint>

namespace kerbonix {

void start_up();

// |datefin - datedebut| / |pas| + 1 truncated toward zero; -2147483648 when that is
// not a finite number of the 32-bit range.
std::int32_t count_dates(double datedebut, double datefin, double pas);

}  // namespace kerbonix
