// The failures of the batch program: one line for standard error and the exit status,
// 2 for a command line that cannot be run, 1 for data or files that fail.
#pragma once

#include <string>
#include <string_view>

#include "files/file_error.h"

namespace kerbonix::batch {

inline constexpr int usage_status = 2;
inline constexpr int data_status = 1;

struct BatchError {
  int status;
  std::string message;  // without the program's name
};

// Text as the messages quote it.
inline std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

[[noreturn]] inline void fail_usage(std::string message) { throw BatchError{usage_status, std::move(message)}; }
[[noreturn]] inline void fail_data(std::string message) { throw BatchError{data_status, std::move(message)}; }
// The output `name` could not be written, for the reason of the error number.
[[noreturn]] inline void fail_write(const std::string& name, int error_number) {
  fail_data(name + ": cannot be written: " + files::reason_of(error_number));
}

}  // namespace kerbonix::batch
