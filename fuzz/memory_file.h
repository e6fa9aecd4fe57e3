// An anonymous file in memory that the text layer opens by name like any other file,
// so that a fuzz input becomes a table, a parameter file or the console's input
// without touching the disk.
#pragma once

#include <string>
#include <string_view>

namespace kerbonix::fuzz {

class MemoryFile {
 public:
  MemoryFile();
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  // Replaces the whole content and moves the shared offset back to the start.
  void assign(std::string_view bytes);
  std::string contents() const;

  // The name under which open_unit reaches this file.
  const std::string& name() const { return name_; }
  int descriptor() const { return fd_; }

 private:
  int fd_;
  std::string name_;
};

}  // namespace kerbonix::fuzz
