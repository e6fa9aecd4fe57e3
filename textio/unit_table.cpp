#include "textio/unit_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "textio/console.h"
#include "textio/io_failure.h"
#include "textio/records.h"
#include "textio/text_field.h"

namespace kerbonix {

namespace {

// A file unit under its number; the numbers sit side by side for the lookup that
// every statement makes.
struct OpenFile {
  int number;
  std::unique_ptr<TextUnit> unit;
};

struct UnitTable {
  std::unique_ptr<TextUnit> console;
  std::vector<OpenFile> files;  // in the order of opening
};

UnitTable units{std::make_unique<TextUnit>(console_unit, UnitKind::console, 0, 1), {}};

TextUnit* find_file_unit(int number) {
  for (const OpenFile& file : units.files) {
    if (file.number == number) return file.unit.get();
  }
  return nullptr;
}

// ENOENT names a missing file when its directory exists, else a missing path.
int refine_missing(int error, const std::string& name) {
  if (error != ENOENT) return error;
  auto slash = name.rfind('/');
  if (slash == std::string::npos) return ENOENT;
  std::string directory = slash == 0 ? "/" : name.substr(0, slash);
  struct stat info {};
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

void release(TextUnit& u) {
  if (u.output_fd >= 0) ::close(u.output_fd);
  u.output_fd = u.input_fd = -1;
  auto& files = units.files;
  for (auto it = files.begin(); it != files.end(); ++it) {
    if (it->unit.get() == &u) {
      files.erase(it);
      return;
    }
  }
}

}  // namespace

TextUnit& unit(int number) {
  if (number == console_unit) return *units.console;
  TextUnit* u = find_file_unit(number);
  assert(u != nullptr && "statement on a unit that is not open");
  return *u;
}

bool unit_is_open(int number) { return number == console_unit || find_file_unit(number) != nullptr; }

void attach_console(int input_fd, int output_fd) {
  units.console = std::make_unique<TextUnit>(console_unit, UnitKind::console, input_fd, output_fd);
}

void open_unit(int number, std::string_view name, OpenStatus status) {
  std::string trimmed(without_blanks(name));
  if (trimmed.empty()) fail_in_library(library_message::bad_file_specification, Statement::open, number);
  if (trimmed.find('\0') != std::string::npos) fail_in_system(EINVAL, Statement::open, number);
  close_unit(number);
  int fd = open_descriptor(trimmed, status);
  if (fd < 0) {
    int error = errno;
    fail_in_system(status == OpenStatus::old ? refine_missing(error, trimmed) : (error == ENOENT ? ENOTDIR : error),
                   Statement::open, number);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    fail_in_system(error, Statement::open, number);
  }
  auto u = std::make_unique<TextUnit>(number, UnitKind::file, fd, fd);
  u->regular_file = S_ISREG(info.st_mode);
  u->truncate_pending = status == OpenStatus::none;
  units.files.push_back({number, std::move(u)});
}

void close_unit(int number) {
  TextUnit* u = find_file_unit(number);
  if (u == nullptr) return;
  try {
    flush_pending(*u, Statement::close);
  } catch (...) {
    release(*u);
    throw;
  }
  int fd = u->output_fd;
  u->output_fd = -1;
  release(*u);
  if (::close(fd) != 0 && errno != EINTR) fail_in_system(errno, Statement::close, number);
}

void close_all_units_quietly() {
  while (!units.files.empty()) {
    try {
      close_unit(units.files.front().number);
    } catch (const IoFailure&) {
      // The failure that led here is the one to report.
    }
  }
}

void stop_program() {
  while (!units.files.empty()) close_unit(units.files.front().number);
  throw ProgramStop{0};
}

}  // namespace kerbonix
