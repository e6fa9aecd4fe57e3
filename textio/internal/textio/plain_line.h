// Plain table lines: numbers written with digits, signs, points and E exponents only,
// separated by blanks or single commas. A read of n values needs the line plain up to its
// n-th field only, since list-directed reading skips the rest of the line: the fields are
// found as far as a read asks, the wanted ones converted as they are found, and a value
// is taken this way only when the general reading would read it the same, so the values
// are exactly those of read_list.
#pragma once

#include <array>
#include <bit>
#include <charconv>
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
  std::size_t field_count = 0;  // fields found so far, at most max_fields
  std::size_t scanned = 0;      // where the search for fields stopped
  bool after_field = false;     // at scanned: a field came last, so one comma may follow
  bool plain = true;            // false: the line stops being plain at scanned
  unsigned converted = 0;       // bit i set: value[i] holds field i
  unsigned general = 0;         // bit i set: field i has a form that only the general reading takes
  std::uint32_t start[max_fields] = {};
  std::uint32_t length[max_fields] = {};
  double value[max_fields] = {};
};

// The character classes and number conversion of plain lines.
namespace plain_line_detail {

enum CharacterClass : unsigned char { other, blank, comma, number };

inline constexpr std::array<unsigned char, 256> character_classes = [] {
  std::array<unsigned char, 256> classes{};
  classes[static_cast<unsigned char>(' ')] = blank;
  classes[static_cast<unsigned char>('\t')] = blank;
  classes[static_cast<unsigned char>(',')] = comma;
  for (unsigned char c : {'.', '+', '-', 'e', 'E'}) classes[c] = number;
  for (unsigned char c = '0'; c <= '9'; ++c) classes[c] = number;
  return classes;
}();

inline CharacterClass class_of(char c) {
  return static_cast<CharacterClass>(character_classes[static_cast<unsigned char>(c)]);
}

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

inline bool is_number_character(char c) { return class_of(c) == number; }

// A magnitude read from digits (never negative itself) with the sign read before them.
inline double with_sign(double magnitude, bool negative) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) | static_cast<std::uint64_t>(negative) << 63);
}

// The end of the run of number characters from p.
inline const char* end_of_number_characters(const char* p, const char* end) {
  while (p != end && is_number_character(*p)) ++p;
  return p;
}

// The number at p: a sign, then digits or a point, read as the general reading reads it.
// Returns where it stops, or null for a form that only the general reading takes.
// `integer_likely`: the first field of a table line, a date, which is mostly a whole number.
inline const char* convert_number(const char* p, const char* end, double& value, bool integer_likely) {
  const bool negative = *p == '-';
  p += (*p == '-' || *p == '+') ? 1 : 0;
  if (p == end || !(is_digit(*p) || *p == '.')) return nullptr;
  // Up to 15 digits without a point or exponent (dates): the integer itself, exact in a double.
  constexpr std::ptrdiff_t exact_integer_digits = 15;
  double magnitude = 0.0;
  const char* stop = p;
  if (integer_likely) {
    std::uint64_t whole = 0;
    while (stop != end && is_digit(*stop)) whole = whole * 10 + static_cast<unsigned>(*stop++ - '0');
    if (stop - p <= exact_integer_digits && (stop == end || (*stop != '.' && *stop != 'e' && *stop != 'E'))) {
      value = with_sign(static_cast<double>(whole), negative);
      return stop;
    }
  }
  const auto [after, ec] = std::from_chars(p, end, magnitude, std::chars_format::general);
  if (ec != std::errc{}) return nullptr;
  value = with_sign(magnitude, negative);
  return after;
}

}  // namespace plain_line_detail

// Starts the fields of a line read at offset (a line whose trailing CR, if any, is cut off).
inline void start_plain_line(PlainLine& plain, std::uint64_t offset, std::uint64_t generation, std::string_view text) {
  plain.offset = offset;
  plain.generation = generation;
  plain.text = text;
  plain.in_use = true;
  plain.field_count = 0;
  plain.scanned = 0;
  plain.after_field = false;
  plain.plain = true;
  plain.converted = 0;
  plain.general = 0;
}

// Finds fields of the line until `count` are known, converting each new field whose bit is
// set in `wanted`; false when the line ends or stops being plain before its count-th field.
inline bool find_plain_fields(std::string_view line, PlainLine& plain, std::size_t count, unsigned wanted) {
  using namespace plain_line_detail;
  const char* const first = line.data();
  const char* const end = first + line.size();
  const char* p = first + plain.scanned;
  std::size_t found = plain.field_count;
  bool after_field = plain.after_field;
  bool is_plain = plain.plain;
  while (is_plain && found < count) {
    while (p != end && class_of(*p) == blank) ++p;
    if (p == end) break;
    if (*p == ',') {
      // Two commas in a row, or one before the first field, give a null value: only the
      // general reading has those.
      is_plain = after_field;
      after_field = false;
      p += is_plain ? 1 : 0;
      continue;
    }
    const unsigned bit = 1u << found;
    const char* stop = nullptr;
    if ((wanted & bit) != 0) {
      stop = convert_number(p, end, plain.value[found], found == 0);
      if (stop != nullptr && stop != end && is_number_character(*stop)) stop = nullptr;
      if (stop != nullptr) {
        plain.converted |= bit;
      } else {
        plain.general |= bit;
      }
    }
    if (stop == nullptr) stop = end_of_number_characters(p, end);
    // A field ends at a blank, a comma or the line end; anything else (a letter, a slash,
    // a quote, a repeat count's star) is for the general reading to judge.
    if (stop == p || (stop != end && class_of(*stop) == other)) {
      is_plain = false;
      break;
    }
    plain.start[found] = static_cast<std::uint32_t>(p - first);
    plain.length[found] = static_cast<std::uint32_t>(stop - p);
    ++found;
    after_field = true;
    p = stop;
  }
  plain.scanned = static_cast<std::size_t>(p - first);
  plain.field_count = found;
  plain.after_field = after_field;
  plain.plain = is_plain;
  return found >= count;
}

// The value of field i (already found) of the line that plain describes, converted on first
// use; false when the field has a form that only the general reading takes ("1+5", ".") or
// a magnitude beyond the range of a double.
inline bool plain_field_value(std::string_view line, PlainLine& plain, std::size_t i, double& value) {
  using namespace plain_line_detail;
  const unsigned bit = 1u << i;
  if ((plain.converted & bit) == 0) {
    if ((plain.general & bit) != 0) return false;
    const char* const p = line.data() + plain.start[i];
    const char* const end = p + plain.length[i];
    if (convert_number(p, end, plain.value[i], i == 0) != end) {
      plain.general |= bit;
      return false;
    }
    plain.converted |= bit;
  }
  value = plain.value[i];
  return true;
}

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
