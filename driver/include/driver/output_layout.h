// Writing a run's output file in the layout that the program chose.
#pragma once

#include "driver/run_request.h"

namespace kerbonix {

inline constexpr int output_unit = 22;

// The header lines of the request's kind, right after the file is opened; none when bare.
void write_headers(int unit, OutputLayout layout, const RunRequest& request);

// The data line of one date: t in years and the computed value.
void write_result_line(int unit, OutputLayout layout, double t, double value);

}  // namespace kerbonix
