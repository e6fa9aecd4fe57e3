/*
 * Turns errno values into text and throws them as a FileError that joins path, failed action and
 * reason.
 */
#include "files/file_error.h"

#include <system_error>

namespace kerbonix::files {

std::string reason_of(int error_number) { return std::generic_category().message(error_number); }

void fail_file(const std::filesystem::path& path, std::string_view what, int error_number) {
  throw FileError(path.string() + ": " + std::string(what) + ": " + reason_of(error_number));
}

}  // namespace kerbonix::files
