// A link is followed even when its target does not exist yet (the file is then made
// there); a path whose links do not end is taken as it is, and fails where it is used.
// A descriptor's own name is written directly whatever the file it holds; one of this
// process's descriptors is written through a copy of it, as the process writes it.
#include "files/output_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

namespace kerbonix::files {
namespace {

// As many links as the system follows in one path.
constexpr int max_links = 40;

struct EndOfLinks {
  std::filesystem::path path;
  bool open_descriptor = false;  // a link on the way is the name of an open descriptor
  int own_descriptor = -1;       // its number, when this process holds it
};

// The names of the open descriptors (/proc/PID/fd/N, which /dev/fd/N, /proc/self/fd/N and
// /dev/stdout lead to) are links of the system into what the descriptor holds, which may
// be a shell's redirection: that file is the process's own, written there and not replaced.
std::optional<EndOfLinks> descriptor_named(const std::filesystem::path& link) {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::canonical(link.parent_path(), error);
  if (error || directory.parent_path().parent_path() != "/proc" || directory.filename() != "fd") return std::nullopt;
  EndOfLinks end{link, true};
  const std::string number = link.filename().string();
  int descriptor = -1;
  const auto [past, failure] = std::from_chars(number.data(), number.data() + number.size(), descriptor);
  if (failure == std::errc{} && past == number.data() + number.size() &&
      directory.parent_path().filename() == std::to_string(getpid())) {
    end.own_descriptor = descriptor;
  }
  return end;
}

EndOfLinks end_of_links(const std::filesystem::path& named) {
  std::filesystem::path path = named;
  for (int followed = 0; followed < max_links; ++followed) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return {path};
    if (const auto descriptor = descriptor_named(path)) return *descriptor;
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
  const EndOfLinks end = end_of_links(named);
  struct stat status {};
  if (end.open_descriptor || (stat(named.c_str(), &status) == 0 && !S_ISREG(status.st_mode))) {
    target.kind = OutputKind::written_directly;
    target.own_descriptor = end.own_descriptor;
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
