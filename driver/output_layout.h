// The layout of a run's output file. Each program links one of the two units that
// define these: the headed layout (Kerbonix) or the bare one (Kerbonix-bare).
#pragma once

#include "driver/run_request.h"

namespace kerbonix {

inline constexpr int output_unit = 22;

// The header lines of the request's kind, right after the file is opened.
void write_headers(int unit, const RunRequest& request);

// The data line of one date: t in years and the computed value.
void write_result_line(int unit, double t, double value);

}  // namespace kerbonix
