// The run-time error report: closes every unit, writes the three-line report on
// the console and gives the exit status of a failed program.
#pragma once

#include "textio/io_failure.h"

namespace kerbonix {

inline constexpr int failure_exit_status = 255;  // -1 as the system reports it

// Returns the exit status for main to return; the report is the last output.
int report_io_error(const IoFailure& failure);

}  // namespace kerbonix
