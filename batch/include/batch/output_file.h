// The output file of a run, written beside its target under a temporary name and
// renamed onto it only once complete: a failed or interrupted run leaves no output
// file behind, neither a new one nor half of one.
#pragma once

#include <filesystem>
#include <string>

namespace kerbonix::batch {

// From now on SIGINT and SIGTERM remove the temporary file of the run, if there is one,
// and end the program with status 128 + the signal's number.
void install_interrupt_cleanup();

class OutputFile {
 public:
  // Creates the temporary file in the target's directory. Throws BatchError.
  explicit OutputFile(const std::filesystem::path& target);
  // Removes the temporary file unless it was committed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& temporary_path() const { return temporary_; }
  // The temporary file, open for writing; -1 once closed.
  int descriptor() const { return descriptor_; }
  // Closes the descriptor (a writer that opens the file by name calls it first). Throws BatchError.
  void close();
  // Closes the file if still open and renames it onto the target. Throws BatchError.
  void commit();

 private:
  std::filesystem::path target_;
  std::string temporary_;
  int descriptor_ = -1;
  bool committed_ = false;
};

}  // namespace kerbonix::batch
