// Files that are not regular, for the tests of outputs written directly: a named pipe
// read to its end by a thread of its own, and device nodes (made only by root).
#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace kerbonix::testing {

// Makes a named pipe and reads it in a thread from the first writer's open until every
// writer has closed it.
class PipeReader {
 public:
  explicit PipeReader(std::filesystem::path path);
  ~PipeReader();
  PipeReader(const PipeReader&) = delete;
  PipeReader& operator=(const PipeReader&) = delete;

  // Waits for the end of the writing (ending it at once when nothing has opened the pipe)
  // and returns the bytes read.
  std::string finish();

 private:
  std::filesystem::path path_;
  std::string bytes_;
  std::atomic<bool> opened_ = false;
  std::thread reader_;
};

// A null device (kind "null") or a device that is always full ("full") of that name in the
// directory; nothing when this process may not make device nodes.
std::optional<std::filesystem::path> make_device(const std::filesystem::path& directory, const char* kind);

// True when the path is a character device (lstat: not through a link).
bool is_character_device(const std::filesystem::path& path);

}  // namespace kerbonix::testing
