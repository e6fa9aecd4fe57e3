// Written with write(2) straight to the descriptor, so that the failure and its reason
// are known here rather than left in a stream buffer until the program ends.
#include "cli/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace kerbonix::cli {

std::optional<std::string> write_standard_output(std::string_view text) {
  if (std::fflush(stdout) != 0) {
    return "standard output: cannot be written: " + std::generic_category().message(errno);
  }
  while (!text.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return "standard output: cannot be written: " + std::generic_category().message(errno);
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

}  // namespace kerbonix::cli
