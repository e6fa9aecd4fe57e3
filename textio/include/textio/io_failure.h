// What a failing input/output statement hands to the error report, and the
// library messages that the text layer itself detects. Failures are thrown.
#pragma once

#include <string>
#include <string_view>

namespace kerbonix {

enum class FailureSource { library, operating_system };
enum class Statement { rewind, backspace, open, close, inquire, read, write, endfile };

struct IoFailure {
  FailureSource source;
  std::string message;
  Statement statement;
  int unit;
};

namespace library_message {
inline constexpr std::string_view end_of_file = "Attempt to read past end of file";
inline constexpr std::string_view bad_file_specification = "Bad file specification";
inline constexpr std::string_view illegal_numeric_character = "Illegal character in numeric input";
inline constexpr std::string_view variable_not_in_group = "Variable not present in current namelist";
inline constexpr std::string_view buffer_allocation_failed = "Buffer allocation failed";
inline constexpr std::string_view unit_not_open = "Unit not open";
}  // namespace library_message

// Throws the failure that the text layer detected itself.
[[noreturn]] void fail_in_library(std::string_view message, Statement statement, int unit);

// Throws the failure that the operating system reported with error_number.
[[noreturn]] void fail_in_system(int error_number, Statement statement, int unit);

// The operating system's description of error_number as the reports show it.
std::string describe_system_error(int error_number);

}  // namespace kerbonix
