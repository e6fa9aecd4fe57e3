// Each table is written as an output file of its own (beside its target, or directly
// into a device or pipe); those that replace a file are then put in place together. The
// lock is an flock on the directory itself, released by the system however the run ends.
#include "tables/table_output.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <stdexcept>
#include <system_error>

#include "files/file_error.h"
#include "files/interrupt_cleanup.h"
#include "files/output_file.h"
#include "files/same_file.h"

namespace kerbonix::tables {

TableDirectory::TableDirectory(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code error;
  if (!std::filesystem::is_directory(path_, error)) {
    throw std::runtime_error(path_.string() + ": not an existing directory");
  }
  lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) files::fail_file(path_, "cannot be opened", errno);
  while (flock(lock_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    const int error_number = errno;
    close(lock_);
    files::fail_file(path_, "cannot be locked", error_number);
  }
  try {
    finish_interrupted_replacement(path_);
  } catch (...) {
    close(lock_);
    throw;
  }
}

TableDirectory::~TableDirectory() { close(lock_); }

void TableDirectory::check_outputs(std::span<const std::string_view> names,
                                   std::span<const std::filesystem::path> inputs, bool force) const {
  for (const std::string_view name : names) {
    const std::filesystem::path output = path_ / name;
    for (const std::filesystem::path& input : inputs) {
      if (files::output_is_input(output, input)) {
        throw std::runtime_error(input.string() + ": is read by this run and would be replaced by it (" +
                                 output.string() + "); name another directory to write into");
      }
    }
    std::error_code error;
    if (std::filesystem::is_directory(output, error)) {
      throw std::runtime_error(output.string() + ": is a directory, not a file");
    }
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(output, error))) {
      throw std::runtime_error(output.string() + ": exists already; --force replaces it");
    }
  }
}

void TableDirectory::write(std::span<const TableFile> files, RenameStep rename) const {
  std::deque<files::OutputFile> outputs;
  for (const TableFile& table : files) {
    files::OutputFile& output = outputs.emplace_back(path_ / table.name);
    output.write(table.text);
    if (!output.replaces_by_rename()) output.commit();
  }
  // Once handed over, the temporary files are removed by replace_together alone.
  const files::SignalsHeldBack held_back;
  std::vector<Replacement> replacements;
  for (files::OutputFile& output : outputs) {
    if (!output.replaces_by_rename()) continue;
    replacements.push_back({output.target().named, output.target().real, output.hand_over(), {}});
  }
  replace_together(path_, std::move(replacements), rename);
}

}  // namespace kerbonix::tables
