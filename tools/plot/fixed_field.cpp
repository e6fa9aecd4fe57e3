// Fields are blanks followed by one word; a number has digits, an optional
// sign and a decimal point, as the fixed-point writer produces them.
#include "plot/fixed_field.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kerbonix::plot {
namespace {

// Turns one fixed-width text field into a kind and a value, or into nothing when the text is
// malformed. The tests run in order: a field of asterisks, the exact non-finite words, then a
// character check that guards the numeric conversion.
constexpr std::array<std::string_view, 6> non_finite_words = {"NaN", "-NaN", "Infinity", "-Infinity", "Inf", "-Inf"};

// The word must not be empty, as its front is read at once; the caller starts it at a non-blank
// character. "-.5" and "5." pass, "-" and "." fail for want of a digit, and exponents and plus
// signs fail.
bool is_number_word(std::string_view word) {
  std::size_t position = word.front() == '-' ? 1 : 0;
  bool has_digit = false;
  bool has_point = false;
  for (; position < word.size(); ++position) {
    const char c = word[position];
    if (c >= '0' && c <= '9') {
      has_digit = true;
    } else if (c == '.' && !has_point) {
      has_point = true;
    } else {
      return false;
    }
  }
  return has_digit;
}

}  // namespace

std::optional<FieldValue> parse_fixed_field(std::string_view field) {
  if (field.empty()) return std::nullopt;
  if (field.find_first_not_of('*') == std::string_view::npos) return FieldValue{FieldKind::too_wide, 0.0};

  const std::size_t start = field.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  // Only leading blanks are dropped, so a blank after the word makes the field malformed.
  const std::string_view word = field.substr(start);
  for (const std::string_view non_finite : non_finite_words) {
    if (word == non_finite) return FieldValue{FieldKind::not_finite, std::nan("")};
  }
  if (!is_number_word(word)) return std::nullopt;

  double value = 0.0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return FieldValue{FieldKind::number, value};
}

}  // namespace kerbonix::plot
