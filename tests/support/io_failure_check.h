// Checks that a statement of the text layer fails, and with which failure. The file
// and line default to the caller's, so a failed check points at the test.
#pragma once

#include <functional>
#include <optional>

#include "textio/io_failure.h"

namespace kerbonix::testing {

// The failure that the statement throws; nothing, and a test failure reported at
// the caller, when it throws none.
std::optional<IoFailure> failure_of(const std::function<void()>& statement, const char* file = __builtin_FILE(),
                                    int line = __builtin_LINE());

// Expects the statement to throw exactly this failure, every field of it.
void expect_failure(const std::function<void()>& statement, const IoFailure& expected,
                    const char* file = __builtin_FILE(), int line = __builtin_LINE());

}  // namespace kerbonix::testing
