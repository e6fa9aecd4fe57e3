// Files that are not regular, for the tests of outputs written directly: a named pipe and
// a socket read to their end by a thread of their own, a pipe whose reader goes early, and
// device nodes (made only by root).
#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace kerbonix::testing {

// What the readers below share: a thread that polls what they read every 20 ms until it
// is told to stop, so that an output that no writer opens (because a program replaced it,
// say) is never waited for.
class PolledReader {
 public:
  PolledReader(const PolledReader&) = delete;
  PolledReader& operator=(const PolledReader&) = delete;

  // For a call once the writers are done: stops the reading and returns every byte written.
  std::string finish();

 protected:
  PolledReader() = default;
  ~PolledReader() = default;
  // For the constructor of a reader, once what it polls is there.
  void start();

  std::string bytes_;

 private:
  virtual int descriptor_to_poll() const = 0;
  // Reads what is there; false when the writing has ended.
  virtual bool read_available() = 0;

  std::atomic<bool> stop_ = false;
  std::thread reader_;
};

// Makes a named pipe, holds it open for reading, and reads it until every writer that came
// has closed it.
class PipeReader : public PolledReader {
 public:
  explicit PipeReader(const std::filesystem::path& path);
  ~PipeReader();

 private:
  int descriptor_to_poll() const override { return descriptor_; }
  bool read_available() override;

  int descriptor_ = -1;
};

// Makes a socket of the file system that listens for one stream and reads it to its end.
class SocketReader : public PolledReader {
 public:
  explicit SocketReader(const std::filesystem::path& path);
  ~SocketReader();

 private:
  int descriptor_to_poll() const override { return stream_ < 0 ? listening_ : stream_; }
  // Accepts the stream when it is there, then reads it.
  bool read_available() override;

  int listening_ = -1;
  int stream_ = -1;
};

// Makes a named pipe whose reader goes, reading nothing, once the first bytes arrive: a
// writer of more than the pipe holds (64 KiB) then meets a broken pipe. A reader that no
// bytes reached gives up when this goes.
class BrokenPipe {
 public:
  explicit BrokenPipe(const std::filesystem::path& path);
  ~BrokenPipe();
  BrokenPipe(const BrokenPipe&) = delete;
  BrokenPipe& operator=(const BrokenPipe&) = delete;

 private:
  int descriptor_ = -1;
  std::atomic<bool> stop_ = false;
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
