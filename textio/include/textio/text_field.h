// A fixed-length, blank-padded text field, such as a file name of 50 characters.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace kerbonix {

// Text without its leading and trailing blanks.
inline std::string_view without_blanks(std::string_view text) {
  auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Stores text left-justified in a field, cut to its length or padded with blanks.
inline void store_text(std::span<char> field, std::string_view text) {
  for (std::size_t i = 0; i < field.size(); ++i) field[i] = i < text.size() ? text[i] : ' ';
}

template <std::size_t Length>
struct TextField {
  std::array<char, Length> chars;

  TextField() { chars.fill(' '); }

  // Stores text left-justified, cut to the field length or padded with blanks.
  void assign(std::string_view text) { store_text(chars, text); }
  std::span<char> span() { return chars; }
  std::string_view view() const { return {chars.data(), Length}; }
  // The text without its leading and trailing blanks.
  std::string_view trimmed() const { return without_blanks(view()); }
};

}  // namespace kerbonix
