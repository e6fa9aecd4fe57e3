// A UTF-8 character is kept when it is well formed: the lead byte, the right number of
// continuation bytes, no overlong form, no surrogate and nothing beyond U+10FFFF.
#include "cli/one_line.h"

#include <cstddef>

namespace kerbonix::cli {
namespace {

// The length of the well-formed UTF-8 character of two or more bytes at text[at], or 0.
std::size_t character_length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

void append_escape(std::string& line, unsigned char c) {
  constexpr char hex[] = "0123456789ABCDEF";
  switch (c) {
    case '\n':
      line += "\\n";
      return;
    case '\r':
      line += "\\r";
      return;
    case '\t':
      line += "\\t";
      return;
    default:
      line += "\\x";
      line += hex[c >> 4];
      line += hex[c & 0xF];
  }
}

}  // namespace

std::string one_line(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) append_escape(line, c);
      else line += text[at];
      ++at;
      continue;
    }
    const std::size_t length = character_length(text, at);
    if (length == 0) {
      append_escape(line, c);
      ++at;
      continue;
    }
    line.append(text, at, length);
    at += length;
  }
  return line;
}

std::string program_message(std::string_view program, std::string_view message) {
  return std::string(program) + ": " + one_line(message) + "\n";
}

}  // namespace kerbonix::cli
