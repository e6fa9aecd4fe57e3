#include "textio/plain_line.h"

#include <array>
#include <charconv>

namespace kerbonix {

namespace {

enum CharacterClass : unsigned char { other, blank, comma, number };

constexpr std::array<unsigned char, 256> character_classes = [] {
  std::array<unsigned char, 256> classes{};
  classes[static_cast<unsigned char>(' ')] = blank;
  classes[static_cast<unsigned char>('\t')] = blank;
  classes[static_cast<unsigned char>(',')] = comma;
  for (unsigned char c : {'.', '+', '-', 'e', 'E'}) classes[c] = number;
  for (unsigned char c = '0'; c <= '9'; ++c) classes[c] = number;
  return classes;
}();

CharacterClass class_of(char c) { return static_cast<CharacterClass>(character_classes[static_cast<unsigned char>(c)]); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_number_character(char c) { return class_of(c) == number; }

// The number at p: a sign, then digits or a point, read as the general reading reads it.
// Returns where it stops, or null for a form that only the general reading takes.
const char* convert_number(const char* p, const char* end, double& value) {
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (p == end || !(is_digit(*p) || *p == '.')) return nullptr;
  // Up to 15 digits without a point or exponent (dates): the integer itself, exact in a double.
  constexpr std::ptrdiff_t exact_integer_digits = 15;
  const char* q = p;
  std::uint64_t whole = 0;
  while (q != end && is_digit(*q)) whole = whole * 10 + static_cast<unsigned>(*q++ - '0');
  double magnitude = 0.0;
  if (q - p <= exact_integer_digits && (q == end || (*q != '.' && *q != 'e' && *q != 'E'))) {
    magnitude = static_cast<double>(whole);
  } else {
    const auto [stop, ec] = std::from_chars(p, end, magnitude, std::chars_format::general);
    if (ec != std::errc{}) return nullptr;
    q = stop;
  }
  value = negative ? -magnitude : magnitude;
  return q;
}

}  // namespace

void start_plain_line(PlainLine& plain, std::uint64_t offset, std::uint64_t generation, std::string_view text) {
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

bool find_plain_fields(std::string_view line, PlainLine& plain, std::size_t count, unsigned wanted) {
  const char* const first = line.data();
  const char* const end = first + line.size();
  const char* p = first + plain.scanned;
  std::size_t found = plain.field_count;
  bool after_field = plain.after_field;
  bool is_plain = plain.plain;
  while (is_plain && found < count) {
    while (p != end && (*p == ' ' || *p == '\t')) ++p;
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
      stop = convert_number(p, end, plain.value[found]);
      if (stop != nullptr && stop != end && is_number_character(*stop)) stop = nullptr;
      if (stop != nullptr) {
        plain.converted |= bit;
      } else {
        plain.general |= bit;
      }
    }
    if (stop == nullptr) {
      stop = p;
      while (stop != end && is_number_character(*stop)) ++stop;
    }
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

bool plain_field_value(std::string_view line, PlainLine& plain, std::size_t i, double& value) {
  const unsigned bit = 1u << i;
  if ((plain.converted & bit) == 0) {
    if ((plain.general & bit) != 0) return false;
    const char* const p = line.data() + plain.start[i];
    const char* const end = p + plain.length[i];
    if (convert_number(p, end, plain.value[i]) != end) {
      plain.general |= bit;
      return false;
    }
    plain.converted |= bit;
  }
  value = plain.value[i];
  return true;
}

}  // namespace kerbonix
