// Checks that a statement of the text layer fails, and with which failure.
#pragma once

#include <functional>
#include <optional>
#include <source_location>

#include "textio/io_failure.h"

namespace kerbonix::testing {

// The failure that the statement throws; nothing, and a test failure reported at
// the caller, when it throws none.
std::optional<IoFailure> failure_of(const std::function<void()>& statement,
                                    std::source_location caller = std::source_location::current());

// Expects the statement to throw exactly this failure, every field of it.
void expect_failure(const std::function<void()>& statement, const IoFailure& expected,
                    std::source_location caller = std::source_location::current());

}  // namespace kerbonix::testing
