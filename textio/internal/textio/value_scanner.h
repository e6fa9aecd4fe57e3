// The scanning of values in a unit's records that list-directed input and the group
// reader share: blanks, quoted strings over record ends, repeat counts, and the
// characters of one value up to the separator that ends it.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "textio/text_unit.h"

namespace kerbonix {

// Thrown when the records end in the middle of a statement.
struct EndOfInput {};

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A set of characters that end a value, looked up rather than compared one by one:
// the scan over each value is the inner loop of every table read.
class ValueEnders {
 public:
  constexpr ValueEnders(std::initializer_list<char> enders) {
    for (char c : enders) ends_[static_cast<unsigned char>(c)] = true;
  }
  constexpr bool ends(char c) const { return ends_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> ends_{};
};

// Makes the next record current, or throws EndOfInput.
void next_record_or_end(TextUnit& u);

// Skips blanks within the current record.
void skip_blanks(TextUnit& u);

// A quoted string from its opening mark at the position, over record ends; a doubled
// mark stands for one, and an empty string reads as one blank.
void read_quoted(TextUnit& u, std::string& out);

// A repeat count "r*" at the position: taken with its "*", and its value (at least 1);
// 0 when the position holds none.
std::int32_t take_repeat_count(TextUnit& u);

// The characters from the position up to the first ender or the record end, taken.
std::string_view take_value_text(TextUnit& u, const ValueEnders& enders);

}  // namespace kerbonix
