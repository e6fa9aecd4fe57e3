// One run: the output file name, the walk over the time grid with a lookup, a
// computation and an output line per date, then the closing of every file.
#pragma once

#include "astro/orbit.h"
#include "driver/run_request.h"
#include "driver/start_up.h"

namespace kerbonix {

void run_series(const ProgramState& state, RunRequest& request);

// The insolation of the request's kind for one orbit. A monthly integration that met
// two equal abscissae or did not converge pauses on the console for each such event.
double compute_insolation(const RunRequest& request, const Orbit& orbit, double so);

}  // namespace kerbonix
