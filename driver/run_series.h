// One run: the output file name, the walk over the time grid with a lookup, a
// computation and an output line per date, then the closing of every file.
#pragma once

#include "driver/run_request.h"
#include "solution/orbital_values.h"

namespace kerbonix {

void run_series(RunRequest& request);

// The insolation of the request's kind for one orbit.
double compute_insolation(const RunRequest& request, const WideOrbitalValues& orbit);

}  // namespace kerbonix
