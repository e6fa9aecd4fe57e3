// Files that are not regular, for the tests of outputs written directly: a named pipe
// read to its end by a thread of its own, and device nodes (made only by root).
#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace kerbonix::testing {

// Makes a named pipe, holds it open for reading, and reads it in a thread until every
// writer that came has closed it. A pipe that no writer opens (because a program replaced
// it, say) is never waited for.
class PipeReader {
 public:
  explicit PipeReader(std::filesystem::path path);
  ~PipeReader();
  PipeReader(const PipeReader&) = delete;
  PipeReader& operator=(const PipeReader&) = delete;

  // For a call once the writers are done: stops the reading and returns every byte written.
  std::string finish();

 private:
  void read_available();

  int descriptor_ = -1;
  std::string bytes_;
  std::atomic<bool> stop_ = false;
  std::thread reader_;
};

// Makes a socket of the file system that listens for one stream and reads it in a thread
// to its end.
class SocketReader {
 public:
  explicit SocketReader(const std::filesystem::path& path);
  ~SocketReader();
  SocketReader(const SocketReader&) = delete;
  SocketReader& operator=(const SocketReader&) = delete;

  // For a call once the writer is done: stops the reading and returns every byte written.
  std::string finish();

 private:
  // Accepts the stream when it is there and reads what it holds; false at its end.
  bool read_available();

  int listening_ = -1;
  int stream_ = -1;
  std::string bytes_;
  std::atomic<bool> stop_ = false;
  std::thread reader_;
};

// Makes a named pipe whose reader goes, reading nothing, once the first bytes arrive: a
// writer of more than the pipe holds (64 KiB) then meets a broken pipe. The reader gives
// up after 20 seconds without bytes.
class BrokenPipe {
 public:
  explicit BrokenPipe(const std::filesystem::path& path);
  ~BrokenPipe();
  BrokenPipe(const BrokenPipe&) = delete;
  BrokenPipe& operator=(const BrokenPipe&) = delete;

 private:
  int descriptor_ = -1;
  std::thread reader_;
};

// A null device (kind "null") or a device that is always full ("full") of that name in the
// directory; nothing when this process may not make device nodes.
std::optional<std::filesystem::path> make_device(const std::filesystem::path& directory, const char* kind);

// A device that is always full at the path: a device node when this process may make one,
// else a link to /dev/full, which only root could replace. A test never names /dev/full
// itself as an output, so that a program that replaces its output instead of writing it
// replaces only what the test made.
void make_full_device(const std::filesystem::path& path);

// True when the path is a character device (lstat: not through a link).
bool is_character_device(const std::filesystem::path& path);

}  // namespace kerbonix::testing
