/*
 * Turns batch failures into the library's error kinds and formats numbers for messages.
 */
#include "library/library_error.h"

#include <algorithm>

#include "batch/csv_rows.h"

namespace kerbonix::library {

std::string number_text(double value) {
  char text[batch::max_number_length];
  return {text, batch::write_shortest(text, value)};
}

LibraryError library_error(const batch::BatchError& error, bool file_missing) {
  // A usage fault wins over file_missing, which only decides between the two file kinds.
  if (error.status == batch::usage_status) return {ErrorKind::argument, error.message};
  return {file_missing ? ErrorKind::missing_file : ErrorKind::file, error.message};
}

bool any_missing(std::initializer_list<std::filesystem::path> files) {
  return std::any_of(files.begin(), files.end(), [](const std::filesystem::path& file) {
    std::error_code ignored;
    // The error-code overload keeps a filesystem failure from throwing while a LibraryError is
    // being built.
    return !file.empty() && !std::filesystem::exists(file, ignored);
  });
}

}  // namespace kerbonix::library
