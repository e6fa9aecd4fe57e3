// Buffered line reader over a file descriptor: hands out lines as views into a large
// window and steps back over a line without rereading the file from its start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "textio/io_failure.h"

namespace kerbonix {

class LineReader {
 public:
  // A seekable reader reads with pread and can step back; a stream reader (the
  // console) reads sequentially. Read failures are reported for `unit`.
  LineReader(int fd, bool seekable, int unit);

  // The next line without its LF, valid until the next call; false at the end of input.
  bool next_line(std::string_view& line);

  // Moves to the start of the line before the read position; at the start, nothing.
  void step_back();

  // Byte offset of the read position (always the start of a line).
  std::uint64_t position() const { return window_offset_ + cursor_; }
  // Returns to a position that position() gave.
  void seek(std::uint64_t offset);

 private:
  bool read_more();
  std::unique_ptr<char[]> larger_buffer(Statement statement) const;
  void load_window(std::uint64_t offset);
  std::size_t read_at(std::uint64_t offset, char* into, std::size_t count);
  void note_line(std::size_t start, std::size_t next_start);
  std::size_t known_index(std::size_t start) const;

  // Line starts found in the window, in order, each line between two of them ending
  // with the LF just before the later one: reading or stepping back within them needs
  // no search. Emptied whenever the window changes.
  static constexpr std::size_t known_capacity = 4;
  std::size_t known_starts_[known_capacity] = {};
  std::size_t known_count_ = 0;

  int fd_;
  bool seekable_;
  int unit_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::uint64_t window_offset_ = 0;  // file offset of buffer_[0]
  std::size_t size_ = 0;             // valid bytes in the window
  std::size_t cursor_ = 0;           // read position within the window
  bool window_reaches_end_ = false;  // the window holds the last byte of the input
};

}  // namespace kerbonix
