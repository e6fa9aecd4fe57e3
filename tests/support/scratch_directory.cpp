// Scratch directories: named by mkdtemp, made writable again before removal so
// that a test may take permissions away from it.
#include "tests/support/scratch_directory.h"

#include <stdlib.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "tests/support/file_bytes.h"

namespace kerbonix::testing {

// Creates a uniquely named directory, writes and lists files in it, and deletes the whole tree on
// destruction. mkdtemp fills in the X's of the pattern in place, so path_ takes the real name.
ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kerbonix-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a scratch directory");
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // Removing entries needs write and search permission on the directory. The error codes keep both
  // calls from throwing filesystem errors out of a destructor.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDirectory::write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = *this / name;
  write_file(file, bytes);
  return file;
}

std::vector<std::string> ScratchDirectory::entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no specified order, so sorting lets a test compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kerbonix::testing
