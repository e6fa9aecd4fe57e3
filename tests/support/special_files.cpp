#include "tests/support/special_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace kerbonix::testing {

PipeReader::PipeReader(std::filesystem::path path) : path_(std::move(path)) {
  if (mkfifo(path_.c_str(), 0644) != 0) throw std::runtime_error("cannot make the pipe " + path_.string());
  reader_ = std::thread([this] {
    const int descriptor = open(path_.c_str(), O_RDONLY);
    opened_ = true;
    if (descriptor < 0) return;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(descriptor, buffer, sizeof buffer)) > 0) bytes_.append(buffer, static_cast<std::size_t>(got));
    close(descriptor);
  });
}

PipeReader::~PipeReader() { finish(); }

std::string PipeReader::finish() {
  if (!reader_.joinable()) return bytes_;
  if (!opened_) {
    // A writer that opens and closes at once, so that the reader's open returns.
    const int descriptor = open(path_.c_str(), O_WRONLY);
    if (descriptor >= 0) close(descriptor);
  }
  reader_.join();
  return bytes_;
}

std::optional<std::filesystem::path> make_device(const std::filesystem::path& directory, const char* kind) {
  // The numbers of the null and full devices of Linux.
  const unsigned minor = std::strcmp(kind, "null") == 0 ? 3 : 7;
  const std::filesystem::path path = directory / kind;
  if (geteuid() != 0 || mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0) return std::nullopt;
  return path;
}

bool is_character_device(const std::filesystem::path& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
}

}  // namespace kerbonix::testing
