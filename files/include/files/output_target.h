// Where an output goes: the file at the end of its symbolic links, whether it is replaced
// there (a regular file, or none yet) or written directly (a device, a pipe, a terminal, a
// socket, or any file named through an open descriptor, as /dev/stdout names standard
// output), and the permission bits that the new file is to get.
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace kerbonix::files {

enum class OutputKind {
  new_file,          // nothing there yet: the file is made
  regular_file,      // replaced by a new file with its mode
  written_directly,  // anything else that exists: opened and written in place, at its end
};

struct OutputTarget {
  std::filesystem::path named;  // as the user gave it: the name in messages
  std::filesystem::path real;   // after the symbolic links: the file replaced or made
  OutputKind kind = OutputKind::new_file;
  mode_t mode = 0;  // the permission bits of the new file: the replaced file's, or the umask's
  // Written directly: the descriptor of this process that named leads to (as /dev/stdout
  // leads to 1), written through a copy of it; -1 when named is opened instead.
  int own_descriptor = -1;
};

OutputTarget find_output_target(const std::filesystem::path& named);

}  // namespace kerbonix::files
