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

namespace {

// Opened without blocking, the reading end of the pipe is there before any writer: a
// writer's open does not wait, and poll tells of bytes to read, or of the writers gone
// once one came.
int made_pipe_read_end(const std::filesystem::path& path) {
  if (mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make the pipe " + path.string());
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) throw std::runtime_error("cannot open the pipe " + path.string());
  return descriptor;
}

// Appends what the descriptor holds now; false at the end of the writing.
bool append_available(int descriptor, std::string& bytes) {
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(descriptor, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(got));
  return got != 0;
}

}  // namespace

void PolledReader::start() {
  reader_ = std::thread([this] {
    while (!stop_) {
      pollfd event{descriptor_to_poll(), POLLIN, 0};
      if (poll(&event, 1, 20) > 0 && !read_available()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the writing ended, until stop_
      }
    }
  });
}

std::string PolledReader::finish() {
  if (reader_.joinable()) {
    stop_ = true;
    reader_.join();
    read_available();  // what came after the thread's last look
  }
  return bytes_;
}

PipeReader::PipeReader(const std::filesystem::path& path) : descriptor_(made_pipe_read_end(path)) { start(); }

PipeReader::~PipeReader() {
  finish();
  close(descriptor_);
}

bool PipeReader::read_available() { return append_available(descriptor_, bytes_); }

SocketReader::SocketReader(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.native().size() >= sizeof address.sun_path) {
    throw std::runtime_error("too long for a socket: " + path.string());
  }
  std::memcpy(address.sun_path, path.c_str(), path.native().size() + 1);
  listening_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listening_ < 0 || bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listening_, 1) != 0) {
    throw std::runtime_error("cannot make the socket " + path.string());
  }
  start();
}

SocketReader::~SocketReader() {
  finish();
  if (stream_ >= 0) close(stream_);
  close(listening_);
}

bool SocketReader::read_available() {
  if (stream_ < 0) stream_ = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  return stream_ < 0 || append_available(stream_, bytes_);
}

BrokenPipe::BrokenPipe(const std::filesystem::path& path) : descriptor_(made_pipe_read_end(path)) {
  reader_ = std::thread([this] {
    pollfd event{descriptor_, POLLIN, 0};
    while (!stop_ && poll(&event, 1, 20) == 0) {
    }
    close(descriptor_);
  });
}

BrokenPipe::~BrokenPipe() {
  stop_ = true;
  reader_.join();
}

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
