// A fixed-length, blank-padded text field, such as a file name of 50 characters.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace kerbonix {

template <std::size_t Length>
struct TextField {
  std::array<char, Length> chars;

  TextField() { chars.fill(' '); }

  // Stores text left-justified, cut to the field length or padded with blanks.
  void assign(std::string_view text) {
    chars.fill(' ');
    text.copy(chars.data(), text.size() < Length ? text.size() : Length);
  }
  std::span<char> span() { return chars; }
  std::string_view view() const { return {chars.data(), Length}; }
  // The text without its leading and trailing blanks.
  std::string_view trimmed() const {
    std::string_view v = view();
    auto first = v.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return v.substr(first, v.find_last_not_of(' ') - first + 1);
  }
};

}  // namespace kerbonix
