/*
 * Compares what stat reports for both paths once links are followed; a path that stat cannot reach
 * gives false, so a missing output matches nothing.
 */
#include "files/same_file.h"

#include <sys/stat.h>

namespace kerbonix::files {

bool output_is_input(const std::filesystem::path& output, const std::filesystem::path& input) {
  struct stat output_status {};
  struct stat input_status {};
  if (stat(output.c_str(), &output_status) != 0 || !S_ISREG(output_status.st_mode)) return false;
  if (stat(input.c_str(), &input_status) != 0) return false;
  return output_status.st_dev == input_status.st_dev && output_status.st_ino == input_status.st_ino;
}

}  // namespace kerbonix::files
