// An output file of a run. A file that is replaced (or made) is written beside its target
// under a temporary name and renamed onto it only once complete, with the mode of the
// file it replaces and through any symbolic link to it: a failed or interrupted run
// leaves the old file whole and no temporary file. A device, a pipe or a terminal is
// opened and written directly instead, never replaced.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/interrupt_cleanup.h"
#include "files/output_target.h"

namespace kerbonix::files {

class OutputFile {
 public:
  enum class Access {
    descriptor,  // the program writes through descriptor()
    name,        // a library creates the file path_to_write() by its name, exclusively, and writes it
  };

  // Makes the temporary file, or opens the target to be written directly (waiting, for a
  // pipe, until it has a reader). Throws FileError.
  explicit OutputFile(const std::filesystem::path& target, Access access = Access::descriptor);
  // Removes the temporary file unless it was committed or handed over.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const OutputTarget& target() const { return target_; }
  // Open for writing with Access::descriptor; -1 once closed.
  int descriptor() const { return descriptor_; }
  // With Access::name: the file to create and write. Its name is reserved and free: the
  // library creates it exclusively (the file exists if it was created by another).
  const std::string& path_to_write() const { return temporary_; }
  // With Access::name: calls create(path_to_write()), in which the library creates the
  // file, with the process's umask narrowed meanwhile so that the group and others get no
  // permission on it that the target's mode denies them: a private file is not readable by
  // others while it is written (commit() gives it the target's mode). Not while another
  // thread creates files.
  void create_by_name(const std::function<void(const std::string&)>& create) const;
  // True when commit() renames a temporary file onto target().real.
  bool replaces_by_rename() const { return target_.kind != OutputKind::written_directly; }

  // Writes all the bytes through descriptor(). Throws FileError.
  void write(std::string_view bytes);
  // Closes descriptor() (a library that writes by name needs it closed). Throws FileError.
  void close();
  // Closes the file and puts it in place: renames it onto the target, or copies what the
  // library wrote onto the target written directly. Throws FileError.
  void commit();
  // For a caller that renames several files together: closes the complete temporary
  // file and hands it over, no longer removed here. Only when replaces_by_rename().
  std::string hand_over();

 private:
  void give_target_mode() const;
  void copy_onto_target() const;

  OutputTarget target_;
  std::string temporary_;  // empty when the target is written through descriptor() directly
  std::optional<UnfinishedFile> unfinished_;
  int descriptor_ = -1;
  bool created_by_library_ = false;
  bool done_ = false;
};

// Writes the whole file as an OutputFile. Throws FileError.
void write_output_file(const std::filesystem::path& target, std::string_view bytes);

}  // namespace kerbonix::files
