// A link is followed even when its target does not exist yet (the file is then made
// there); a path whose links do not end is taken as it is, and fails where it is used.
// A descriptor's own name is written directly whatever the file it holds.
#include "files/output_target.h"

#include <sys/stat.h>

#include <system_error>

namespace kerbonix::files {
namespace {

// As many links as the system follows in one path.
constexpr int max_links = 40;

struct EndOfLinks {
  std::filesystem::path path;
  bool open_descriptor = false;  // a link on the way is the name of an open descriptor
};

// The names of the open descriptors (/proc/self/fd/N, which /dev/fd/N and /dev/stdout
// lead to) are links of the system into the file the descriptor holds, which may be a
// shell's redirection: that file is the process's own, written there and not replaced.
bool names_open_descriptor(const std::filesystem::path& link) {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::canonical(link.parent_path(), error);
  return !error && directory.parent_path().parent_path() == "/proc" && directory.filename() == "fd";
}

EndOfLinks end_of_links(const std::filesystem::path& named) {
  std::filesystem::path path = named;
  for (int followed = 0; followed < max_links; ++followed) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return {path};
    if (names_open_descriptor(path)) return {path, true};
    const std::filesystem::path link = std::filesystem::read_symlink(path, error);
    if (error) return {path};
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  return {named};
}

// The permissions that a new file gets from the umask, as an ordinary creation gives.
mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputTarget find_output_target(const std::filesystem::path& named) {
  OutputTarget target{named, named, OutputKind::new_file, new_file_mode()};
  struct stat status {};
  if (stat(named.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    target.kind = OutputKind::written_directly;
    return target;
  }
  const EndOfLinks end = end_of_links(named);
  if (end.open_descriptor) {
    target.kind = OutputKind::written_directly;
    return target;
  }
  target.real = end.path;
  if (stat(target.real.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
    target.kind = OutputKind::regular_file;
    target.mode = status.st_mode & 07777;
  }
  return target;
}

}  // namespace kerbonix::files
