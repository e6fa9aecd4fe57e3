#include "textio/records.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "textio/console.h"
#include "textio/interruption.h"

namespace kerbonix {

namespace {

// A threshold and not a cap: emit_record() appends the whole record first, so pending can grow
// past it before the flush.
constexpr std::size_t pending_limit = 256 * 1024;

// Drops CR, expands TAB to the next multiple of 8 columns, and on the console keeps
// only the first characters of a typed line.
void decode_record(TextUnit& unit, std::string_view raw) {
  const bool console = unit.kind == UnitKind::console;
  const bool plain =
      std::memchr(raw.data(), '\r', raw.size()) == nullptr && std::memchr(raw.data(), '\t', raw.size()) == nullptr;
  if (plain) {
    unit.line = console && raw.size() > console_line_limit ? raw.substr(0, console_line_limit) : raw;
    return;
  }
  std::string& out = unit.decoded;
  out.clear();
  if (!console) {
    // The expanded line counts against the line limit, so TABs cannot multiply its memory.
    std::size_t expanded = 0;
    for (char c : raw) expanded = c == '\t' ? (expanded / 8 + 1) * 8 : expanded + (c != '\r');
    if (expanded > line_limit) fail_in_library(library_message::buffer_allocation_failed, Statement::read, unit.number);
    out.reserve(expanded);
  }
  std::size_t typed = 0;
  for (char c : raw) {
    if (c == '\r') continue;
    if (console && typed == console_line_limit) break;
    ++typed;
    if (c == '\t') {
      out.append(8 - out.size() % 8, ' ');
    } else {
      out.push_back(c);
    }
  }
  unit.line = out;
}

// Writes all of text to fd; returns the bytes written and sets error on failure. A write
// that a signal ending the program interrupts is not taken up again: error is then EINTR.
std::size_t write_all(int fd, const char* text, std::size_t size, int& error) {
  std::size_t done = 0;
  error = 0;
  while (done < size) {
    ssize_t n = ::write(fd, text + done, size - done);
    if (n < 0 && errno != EINTR) {
      error = errno;
      break;
    }
    if (n > 0) done += static_cast<std::size_t>(n);
    if (done < size && pending_interruption() != 0) {
      error = EINTR;
      break;
    }
  }
  return done;
}

}  // namespace

LineReader& make_input_reader(TextUnit& unit) {
  return unit.reader.emplace(unit.input_fd, unit.kind == UnitKind::file, unit.number);
}

bool next_record(TextUnit& unit) {
  std::string_view raw;
  unit.pos = 0;
  if (!input_reader(unit).next_line(raw)) {
    unit.line = {};
    return false;
  }
  decode_record(unit, raw);
  return true;
}

void write_console_text(TextUnit& console, std::string_view text) {
  int error = 0;
  write_all(console.output_fd, text.data(), text.size(), error);
  if (error == EINTR) end_if_interrupted();
  if (error != 0) fail_in_system(error, Statement::write, console.number);
}

void flush_pending(TextUnit& unit, Statement statement) {
  if (unit.pending.empty()) return;
  int error = 0;
  std::size_t written = write_all(unit.output_fd, unit.pending.data(), unit.pending.size(), error);
  if (error == EINTR) {
    unit.pending.erase(0, written);  // the closing at the end of the program writes the rest
    return;
  }
  if (error != 0) {
    // Take back a record that reached the file only in part.
    std::size_t partial = 0;
    if (written > 0) {
      std::size_t complete = unit.pending.rfind('\n', written - 1);
      partial = complete == std::string::npos ? written : written - (complete + 1);
    }
    if (partial > 0 && unit.regular_file) {
      off_t end = ::lseek(unit.output_fd, 0, SEEK_CUR);
      if (end >= 0 && ::ftruncate(unit.output_fd, end - static_cast<off_t>(partial)) == 0) {
        ::lseek(unit.output_fd, end - static_cast<off_t>(partial), SEEK_SET);
      }
    }
    unit.pending.clear();
    fail_in_system(error, statement, unit.number);
  }
  unit.pending.clear();
}

void emit_record(TextUnit& unit, Statement statement) {
  constexpr std::string_view record_end = "\r\n";
  if (unit.kind == UnitKind::console) {
    unit.record.append(record_end);
    write_console_text(unit, unit.record);
    unit.record.clear();
    end_if_interrupted();  // between two records: a safe point to end at
    return;
  }
  if (unit.truncate_pending) {
    unit.truncate_pending = false;
    if (unit.regular_file && ::ftruncate(unit.output_fd, 0) != 0) fail_in_system(errno, statement, unit.number);
  }
  unit.pending.append(unit.record).append(record_end);
  unit.record.clear();
  if (unit.pending.size() >= pending_limit) flush_pending(unit, statement);
  end_if_interrupted();
}

}  // namespace kerbonix
