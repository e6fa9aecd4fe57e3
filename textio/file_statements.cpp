/*
 * Connects unit numbers to files and disconnects them. Opening checks the name, closes whatever
 * the number held, opens and inspects the descriptor, then hands a new TextUnit to the unit table.
 * Closing flushes pending output before the descriptor goes, and drops the unit even when that
 * fails.
 */
#include "textio/file_statements.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "textio/records.h"
#include "textio/console.h"
#include "textio/io_failure.h"
#include "textio/text_field.h"
#include "textio/unit_table.h"

namespace kerbonix {

namespace {

// ENOENT names a missing file when its directory exists, else a missing path.
int refine_missing(int error, const std::string& name) {
  if (error != ENOENT) return error;
  auto slash = name.rfind('/');
  if (slash == std::string::npos) return ENOENT;
  std::string directory = slash == 0 ? "/" : name.substr(0, slash);
  struct stat info {};
  // With no directory "data", opening "data/x.dat" reports ENOTDIR instead of ENOENT.
  return ::stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? ENOENT : ENOTDIR;
}

// Opens without waiting for a peer (a named pipe has none), then reads and writes
// as usual.
int open_descriptor(const std::string& name, OpenStatus status) {
  for (;;) {
    int fd = status == OpenStatus::old ? ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)
                                       : ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd >= 0) {
      const int flags = ::fcntl(fd, F_GETFL);
      if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
      return fd;
    }
    if (errno != EINTR) return fd;
  }
}

}  // namespace

bool unit_is_open(int number) { return find_unit(number) != nullptr; }

void open_unit(int number, std::string_view name, OpenStatus status) {
  std::string trimmed(without_blanks(name));
  if (trimmed.empty()) fail_in_library(library_message::bad_file_specification, Statement::open, number);
  // An embedded null would cut c_str() short and open a different file.
  if (trimmed.find('\0') != std::string::npos) fail_in_system(EINVAL, Statement::open, number);
  // A rejected name leaves the old connection in place, but once past this line a failed open
  // leaves the number unconnected.
  close_unit(number);
  int fd = open_descriptor(trimmed, status);
  if (fd < 0) {
    int error = errno;
    // O_CREAT makes a missing file, so ENOENT here is reported as a path error.
    fail_in_system(status == OpenStatus::old ? refine_missing(error, trimmed) : (error == ENOENT ? ENOTDIR : error),
                   Statement::open, number);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    // The error is saved before ::close can overwrite errno; info starts zeroed, so a failed fstat
    // takes the errno branch.
    int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    fail_in_system(error, Statement::open, number);
  }
  auto u = std::make_unique<TextUnit>(number, UnitKind::file, fd, fd);
  u->regular_file = S_ISREG(info.st_mode);
  u->truncate_pending = status == OpenStatus::none;
  add_file_unit(std::move(u));
}

void close_unit(int number) {
  if (number == console_unit) return;
  TextUnit* u = find_unit(number);
  if (u == nullptr) return;
  const int fd = u->output_fd;
  try {
    flush_pending(*u, Statement::close);
  } catch (...) {
    // Removal on failure also lets close_all_units_quietly advance instead of meeting this unit
    // again.
    remove_file_unit(*u);
    ::close(fd);
    throw;
  }
  remove_file_unit(*u);
  if (::close(fd) != 0 && errno != EINTR) fail_in_system(errno, Statement::close, number);
}

void close_all_units_quietly() {
  int number = 0;
  while (first_file_unit(number)) {
    try {
      close_unit(number);
    } catch (const IoFailure&) {
      // The failure that led here is the one to report.
    }
  }
}

}  // namespace kerbonix
