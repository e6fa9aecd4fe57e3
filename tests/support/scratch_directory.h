// A fresh empty directory under the system's temporary directory for the files
// of one test, removed with everything in it at the end of its scope.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kerbonix::testing {

class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of a file in the directory (which need not exist).
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
  // Writes the bytes into the named file and returns its path.
  std::filesystem::path write(std::string_view name, std::string_view bytes) const;
  // The names of everything in the directory, sorted.
  std::vector<std::string> entries() const;

 private:
  std::filesystem::path path_;
};

}  // namespace kerbonix::testing
