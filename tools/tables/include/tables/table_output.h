// The directory that a run writes its tables into. It is held from the start of the run
// to its end, so that two runs into it take turns; opening it first undoes what a run
// killed there left half done. Its files are replaced as one set: the directory holds the
// old set or the new set whole, whatever fails.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "tables/set_replacement.h"
#include "tables/table_text.h"

namespace kerbonix::tables {

class TableDirectory {
 public:
  // Waits for another run writing there, then puts back the old files that a killed run
  // left aside. Throws std::runtime_error when it is no directory, FileError.
  explicit TableDirectory(std::filesystem::path path);
  ~TableDirectory();
  TableDirectory(const TableDirectory&) = delete;
  TableDirectory& operator=(const TableDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Refuses, by throwing std::runtime_error, an input that is the file of one of the
  // names, a name that is a directory, and unless force, a file of the names that is
  // there already.
  void check_outputs(std::span<const std::string_view> names, std::span<const std::filesystem::path> inputs,
                     bool force) const;

  // Writes the files, replacing the set whole or not at all. Throws FileError naming the
  // file at fault.
  void write(std::span<const TableFile> files, RenameStep rename = std::rename) const;

 private:
  std::filesystem::path path_;
  int lock_ = -1;  // the directory, open and locked
};

}  // namespace kerbonix::tables
