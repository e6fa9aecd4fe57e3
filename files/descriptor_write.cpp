/*
 * Repeats write until no bytes are left or it fails.
 */
#include "files/descriptor_write.h"

#include <unistd.h>

#include <cerrno>

namespace kerbonix::files {

int write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // If 3 of 10 bytes went out, the next pass offers the remaining 7.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace kerbonix::files
