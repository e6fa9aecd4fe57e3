// A file that cannot be read or written: the message names the file as the user gave it,
// what failed and the system's reason, such as "out.csv: cannot be written: No space left
// on device".
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kerbonix::files {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The system's text for an errno value, such as "No space left on device".
std::string reason_of(int error_number);

// Throws FileError "PATH: WHAT: REASON".
[[noreturn]] void fail_file(const std::filesystem::path& path, std::string_view what, int error_number);

}  // namespace kerbonix::files
