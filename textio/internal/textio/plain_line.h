// Plain table lines: numbers written with digits, signs, points and E exponents only,
// separated by blanks or single commas. A read of n values needs the line plain up to its
// n-th field only, since list-directed reading skips the rest of the line: the fields are
// found as far as a read asks, the wanted ones converted as they are found, and a value
// is taken this way only when the general reading would read it the same, so the values
// are exactly those of read_list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kerbonix {

struct PlainLine {
  static constexpr std::size_t max_fields = 8;

  std::uint64_t offset = 0;      // file offset of the line
  std::uint64_t generation = 0;  // of the reader's window when the line was first read
  std::string_view text;         // the line in that window
  bool in_use = false;
  std::size_t field_count = 0;   // fields found so far, at most max_fields
  std::size_t scanned = 0;       // where the search for fields stopped
  bool after_field = false;      // at scanned: a field came last, so one comma may follow
  bool plain = true;             // false: the line stops being plain at scanned
  unsigned converted = 0;        // bit i set: value[i] holds field i
  unsigned general = 0;          // bit i set: field i has a form that only the general reading takes
  std::uint32_t start[max_fields] = {};
  std::uint32_t length[max_fields] = {};
  double value[max_fields] = {};
};

// Starts the fields of a line read at offset (a line whose trailing CR, if any, is cut off).
void start_plain_line(PlainLine& plain, std::uint64_t offset, std::uint64_t generation, std::string_view text);

// Finds fields of the line until `count` are known, converting each new field whose bit is
// set in `wanted`; false when the line ends or stops being plain before its count-th field.
bool find_plain_fields(std::string_view line, PlainLine& plain, std::size_t count, unsigned wanted);

// The value of field i (already found) of the line that plain describes, converted on first
// use; false when the field has a form that only the general reading takes ("1+5", ".") or
// a magnitude beyond the range of a double.
bool plain_field_value(std::string_view line, PlainLine& plain, std::size_t i, double& value);

// The last few plain lines read on a unit, by file offset: a line that a later read
// comes back to while the reader's window holds it is not searched or converted again.
class PlainLineCache {
 public:
  PlainLine* find(std::uint64_t offset, std::uint64_t generation) {
    for (PlainLine& line : lines_) {
      if (line.offset == offset && line.generation == generation && line.in_use) return &line;
    }
    return nullptr;
  }
  // The entry to fill next, in place of the oldest.
  PlainLine& next_entry() {
    PlainLine& line = lines_[next_];
    next_ = (next_ + 1) % capacity;
    return line;
  }

  // The line that the last read took alone, and the read position right after it.
  void note_last(PlainLine& line, std::uint64_t end) {
    last_ = &line;
    last_end_ = end;
  }
  // That line, while the position is still right after it and the line unchanged.
  PlainLine* last(std::uint64_t position, std::uint64_t generation) {
    return last_ != nullptr && position == last_end_ && last_->generation == generation && last_->in_use ? last_
                                                                                                          : nullptr;
  }
  void forget_last() { last_ = nullptr; }

 private:
  static constexpr std::size_t capacity = 4;
  PlainLine lines_[capacity];
  std::size_t next_ = 0;
  PlainLine* last_ = nullptr;
  std::uint64_t last_end_ = 0;
};

}  // namespace kerbonix
