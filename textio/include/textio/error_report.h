// The run-time error report: closes every unit, writes the three-line report on
// the console and gives the exit status of a failed program.
#pragma once

#include "textio/io_failure.h"

namespace kerbonix {

inline constexpr int failure_exit_status = 255;  // -1 as the system reports it

// Returns the exit status for main to return; the report is the last output.
int report_io_error(const IoFailure& failure);

// The same with the report on standard error, for a failure of the console's output
// that is not yet a session (the answer to --help or --version): the output that failed
// cannot take the report.
int report_io_error_on_standard_error(const IoFailure& failure);

}  // namespace kerbonix
