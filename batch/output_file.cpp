// The temporary name is ".NAME.XXXXXX" beside the target, made by mkstemp. The signal
// handler reads it from a fixed buffer and uses only unlink and _exit.
#include "batch/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "batch/batch_error.h"

namespace kerbonix::batch {

namespace {

char pending_path[4096];
volatile std::sig_atomic_t pending = 0;

extern "C" void remove_pending_and_exit(int signal_number) {
  if (pending) unlink(pending_path);
  _exit(128 + signal_number);
}

void set_pending(const std::string& path) {
  pending = 0;
  if (path.size() >= sizeof pending_path) return;
  std::memcpy(pending_path, path.c_str(), path.size() + 1);
  pending = 1;
}

std::string describe(int error_number) { return std::generic_category().message(error_number); }

// The permissions a new file gets from the umask, as an ordinary creation would give.
mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void install_interrupt_cleanup() {
  struct sigaction action {};
  action.sa_handler = remove_pending_and_exit;
  sigemptyset(&action.sa_mask);
  for (int signal_number : {SIGINT, SIGTERM}) sigaction(signal_number, &action, nullptr);
}

OutputFile::OutputFile(const std::filesystem::path& target) : target_(target) {
  const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
  std::string pattern = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
  descriptor_ = mkstemp(pattern.data());
  if (descriptor_ < 0) {
    fail_data(target.string() + ": cannot write in " + directory.string() + ": " + describe(errno));
  }
  temporary_ = pattern;
  set_pending(temporary_);
  fchmod(descriptor_, new_file_mode());
}

OutputFile::~OutputFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
  if (!committed_) {
    pending = 0;
    unlink(temporary_.c_str());
  }
}

void OutputFile::close() {
  if (descriptor_ < 0) return;
  const int result = ::close(descriptor_);
  descriptor_ = -1;
  if (result != 0) fail_data(target_.string() + ": cannot be written: " + describe(errno));
}

void OutputFile::commit() {
  close();
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    fail_data(target_.string() + ": cannot be replaced: " + describe(errno));
  }
  committed_ = true;
  pending = 0;
}

}  // namespace kerbonix::batch
