#include "tests/support/special_files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace kerbonix::testing {

// Opened without blocking, the pipe's reading end is there before any writer; poll tells
// of bytes to read, or of the writers gone once one came; the thread looks at stop_ every
// 20 ms.
PipeReader::PipeReader(std::filesystem::path path) {
  if (mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make the pipe " + path.string());
  descriptor_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor_ < 0) throw std::runtime_error("cannot open the pipe " + path.string());
  reader_ = std::thread([this] {
    pollfd event{descriptor_, POLLIN, 0};
    while (!stop_) {
      if (poll(&event, 1, 20) <= 0) continue;
      if (event.revents & POLLIN) {
        read_available();
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the writers gone, until stop_
      }
    }
  });
}

PipeReader::~PipeReader() {
  finish();
  close(descriptor_);
}

void PipeReader::read_available() {
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(descriptor_, buffer, sizeof buffer)) > 0) bytes_.append(buffer, static_cast<std::size_t>(got));
}

std::string PipeReader::finish() {
  if (reader_.joinable()) {
    stop_ = true;
    reader_.join();
    read_available();
  }
  return bytes_;
}

// The stream is accepted and read with polls, so that the thread looks at stop_ every
// 20 ms and a socket that nothing connects to is never waited for; what the thread has
// not read when it stops is read after.
SocketReader::SocketReader(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.native().size() >= sizeof address.sun_path)
    throw std::runtime_error("too long for a socket: " + path.string());
  std::memcpy(address.sun_path, path.c_str(), path.native().size() + 1);
  listening_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listening_ < 0 || bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listening_, 1) != 0) {
    throw std::runtime_error("cannot make the socket " + path.string());
  }
  reader_ = std::thread([this] {
    while (!stop_) {
      pollfd event{stream_ < 0 ? listening_ : stream_, POLLIN, 0};
      if (poll(&event, 1, 20) <= 0) continue;
      if (!read_available()) break;
    }
  });
}

SocketReader::~SocketReader() {
  finish();
  if (stream_ >= 0) close(stream_);
  close(listening_);
}

bool SocketReader::read_available() {
  if (stream_ < 0) stream_ = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (stream_ < 0) return true;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(stream_, buffer, sizeof buffer)) > 0) bytes_.append(buffer, static_cast<std::size_t>(got));
  return got != 0;  // 0: the writer has closed the stream
}

std::string SocketReader::finish() {
  if (reader_.joinable()) {
    stop_ = true;
    reader_.join();
    read_available();
  }
  return bytes_;
}

BrokenPipe::BrokenPipe(const std::filesystem::path& path) {
  if (mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make the pipe " + path.string());
  descriptor_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor_ < 0) throw std::runtime_error("cannot open the pipe " + path.string());
  reader_ = std::thread([this] {
    pollfd event{descriptor_, POLLIN, 0};
    poll(&event, 1, 20'000);
    close(descriptor_);
  });
}

BrokenPipe::~BrokenPipe() { reader_.join(); }

namespace {

// The minor numbers of the null and full devices of Linux, of major number 1.
constexpr unsigned null_minor = 3;
constexpr unsigned full_minor = 7;

bool make_node(const std::filesystem::path& path, unsigned minor) {
  return geteuid() == 0 && mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
}

}  // namespace

std::optional<std::filesystem::path> make_device(const std::filesystem::path& directory, const char* kind) {
  const std::filesystem::path path = directory / kind;
  if (!make_node(path, std::strcmp(kind, "null") == 0 ? null_minor : full_minor)) return std::nullopt;
  return path;
}

void make_full_device(const std::filesystem::path& path) {
  if (!make_node(path, full_minor)) std::filesystem::create_symlink("/dev/full", path);
}

bool is_character_device(const std::filesystem::path& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
}

}  // namespace kerbonix::testing
