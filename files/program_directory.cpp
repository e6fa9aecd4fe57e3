/*
 * Reads the kernel's link to the executable without throwing, so a failed read gives an empty
 * path.
 */
#include "files/program_directory.h"

#include <system_error>

namespace kerbonix {

std::filesystem::path program_directory() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace kerbonix
