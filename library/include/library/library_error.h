// The failures of the library's calls: a kind, which the caller's language turns into
// its own error (an exception, a status code), and the batch program's one-line message.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "batch/batch_error.h"

namespace kerbonix::library {

enum class ErrorKind {
  argument,      // a value that cannot be used
  missing_file,  // a file that is not there
  file           // a file that cannot be read or holds what it should not
};

struct LibraryError {
  ErrorKind kind;
  std::string message;
};

[[noreturn]] inline void fail_argument(std::string message) {
  throw LibraryError{ErrorKind::argument, std::move(message)};
}

// A number as the messages and descriptions write it: the shortest text that reads back
// as it, or NaN.
std::string number_text(double value);

// The batch failure as the library reports it: usage faults are arguments; data faults
// are a missing file when a file they concern is not there.
LibraryError library_error(const batch::BatchError& error, bool file_missing);

// Whether any of the files named (empty names aside) is not there.
bool any_missing(std::initializer_list<std::filesystem::path> files);

}  // namespace kerbonix::library
