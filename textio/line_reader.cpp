#include "textio/line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "textio/interruption.h"
#include "textio/io_failure.h"

namespace kerbonix {

namespace {
constexpr std::size_t initial_window = 128 * 1024;
}  // namespace

std::unique_ptr<char[]> LineReader::larger_buffer(Statement statement) const {
  std::unique_ptr<char[]> grown;
  if (capacity_ < line_limit) grown.reset(new (std::nothrow) char[capacity_ * 2]);
  if (!grown) fail_in_library(library_message::buffer_allocation_failed, statement, unit_);
  return grown;
}

LineReader::LineReader(int fd, bool seekable, int unit)
    : fd_(fd), seekable_(seekable), unit_(unit), capacity_(initial_window) {
  buffer_.reset(new (std::nothrow) char[capacity_]);
  if (!buffer_) fail_in_library(library_message::buffer_allocation_failed, Statement::read, unit_);
}

std::size_t LineReader::read_at(std::uint64_t offset, char* into, std::size_t count) {
  std::size_t total = 0;
  while (total < count) {
    // A wait for input ends the program at once after a signal.
    if (seekable_) end_if_interrupted();
    else wait_for_input(fd_);
    ssize_t n = seekable_ ? ::pread(fd_, into + total, count - total, static_cast<off_t>(offset + total))
                          : ::read(fd_, into + total, count - total);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail_in_system(errno, Statement::read, unit_);
    }
    if (n == 0) {
      window_reaches_end_ = true;
      break;
    }
    total += static_cast<std::size_t>(n);
    if (!seekable_) break;  // a stream hands out what it has; the caller asks again
  }
  return total;
}

bool LineReader::read_more() {
  if (window_reaches_end_) return false;
  // Slide the window up to the read position, but keep a few lines before it so that
  // stepping back just after the slide needs no read; a long line gets all the room.
  std::size_t behind = std::min(cursor_, capacity_ / 8);
  if (size_ - cursor_ + behind >= capacity_) behind = 0;
  known_count_ = 0;
  if (const std::size_t drop = cursor_ - behind; drop > 0) {
    ++generation_;
    std::memmove(buffer_.get(), buffer_.get() + drop, size_ - drop);
    window_offset_ += drop;
    size_ -= drop;
    cursor_ = behind;
  }
  if (size_ == capacity_) {
    std::unique_ptr<char[]> grown = larger_buffer(Statement::read);
    std::memcpy(grown.get(), buffer_.get(), size_);
    buffer_ = std::move(grown);
    capacity_ *= 2;
    ++generation_;
  }
  std::size_t n = read_at(window_offset_ + size_, buffer_.get() + size_, capacity_ - size_);
  size_ += n;
  return n > 0;
}

// The index of a known start (the latest, should it be there twice), or known_count_;
// the starts are tested all at once, since which one matches varies from call to call.
std::size_t LineReader::known_index(std::size_t start) const {
  for (std::size_t i = known_count_; i > 0; --i) {
    if (known_starts_[i - 1] == start) return i - 1;
  }
  return known_count_;
}

// Adds the line [start, next_start) to the known starts when it joins them at either
// end; otherwise the known starts begin again with it.
void LineReader::note_line(std::size_t start, std::size_t next_start) {
  if (known_count_ > 0 && known_starts_[known_count_ - 1] == start) {
    if (known_count_ == known_capacity) {
      std::memmove(known_starts_, known_starts_ + 1, (known_capacity - 1) * sizeof known_starts_[0]);
      --known_count_;
    }
    known_starts_[known_count_++] = next_start;
  } else if (known_count_ > 0 && known_starts_[0] == next_start) {
    std::memmove(known_starts_ + 1, known_starts_, (known_capacity - 1) * sizeof known_starts_[0]);
    known_starts_[0] = start;
    if (known_count_ < known_capacity) ++known_count_;
  } else {
    known_starts_[0] = start;
    known_starts_[1] = next_start;
    known_count_ = 2;
  }
}

bool LineReader::next_line(std::string_view& line) {
  if (const std::size_t i = known_index(cursor_); i + 1 < known_count_) {
    const std::size_t next = known_starts_[i + 1];
    line = std::string_view(buffer_.get() + cursor_, next - 1 - cursor_);
    cursor_ = next;
    return true;
  }
  std::size_t searched = cursor_;
  for (;;) {
    const char* start = buffer_.get() + cursor_;
    const void* lf = std::memchr(buffer_.get() + searched, '\n', size_ - searched);
    if (lf != nullptr) {
      const char* end = static_cast<const char*>(lf);
      line = std::string_view(start, static_cast<std::size_t>(end - start));
      const std::size_t next = static_cast<std::size_t>(end - buffer_.get()) + 1;
      note_line(cursor_, next);
      cursor_ = next;
      return true;
    }
    std::size_t pending = size_ - cursor_;
    if (!read_more()) {
      if (size_ == cursor_) return false;
      line = std::string_view(buffer_.get() + cursor_, size_ - cursor_);  // last line without LF
      cursor_ = size_;
      return true;
    }
    searched = cursor_ + pending;
  }
}

void LineReader::load_window(std::uint64_t offset) {
  ++generation_;
  known_count_ = 0;
  window_reaches_end_ = false;
  window_offset_ = offset;
  cursor_ = 0;
  size_ = read_at(offset, buffer_.get(), capacity_);
}

void LineReader::seek(std::uint64_t offset) {
  if (offset >= window_offset_ && offset <= window_offset_ + size_) {
    cursor_ = static_cast<std::size_t>(offset - window_offset_);
    return;
  }
  load_window(offset);
}

void LineReader::step_back() {
  const std::uint64_t here = position();
  if (here == 0) return;
  // A known line before the position; one starting the window is only taken when the
  // window starts the file, as the search below would reload the window for it.
  if (const std::size_t i = known_index(cursor_); i > 0 && i < known_count_) {
    const std::size_t previous = known_starts_[i - 1];
    if (previous > 0 || window_offset_ == 0) {
      cursor_ = previous;
      return;
    }
  }
  const std::size_t keep = capacity_ / 4 * 3;  // room left after the position when reloading
  if (cursor_ == 0) {
    load_window(here > keep ? here - keep : 0);
    cursor_ = static_cast<std::size_t>(here - window_offset_);
  }
  // The byte before the position ends the line last read, unless that line had no LF.
  std::uint64_t scan_end = buffer_[cursor_ - 1] == '\n' ? here - 1 : here;
  for (;;) {
    const std::size_t limit = static_cast<std::size_t>(scan_end - window_offset_);
    const void* lf = ::memrchr(buffer_.get(), '\n', limit);
    if (lf != nullptr) {
      const std::size_t start = static_cast<std::size_t>(static_cast<const char*>(lf) - buffer_.get()) + 1;
      if (scan_end + 1 == here) note_line(start, static_cast<std::size_t>(here - window_offset_));
      cursor_ = start;
      return;
    }
    if (window_offset_ == 0) {
      cursor_ = 0;
      return;
    }
    // The line starts before the window: load an earlier window that still holds
    // scan_end, widening it when the line is longer than the window.
    const std::uint64_t no_lf_from = window_offset_;
    std::uint64_t start;
    for (;;) {
      const std::size_t reach = capacity_ / 4 * 3;
      start = scan_end > reach ? scan_end - reach : 0;
      if (start < no_lf_from) break;
      buffer_ = larger_buffer(Statement::backspace);
      capacity_ *= 2;
      size_ = 0;
      cursor_ = 0;
    }
    load_window(start);
  }
}

}  // namespace kerbonix
