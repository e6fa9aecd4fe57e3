// A byte sequence is copied when it is a complete, shortest-form UTF-8
// character; otherwise its first byte is converted on its own.
#include "plot/xml_text.h"

namespace kerbonix::plot {
namespace {

// Turns arbitrary bytes into UTF-8 text that can stand in an XML document. to_xml_utf8 walks the
// input, asks utf8_length whether a multi-byte character starts there, and hands any other byte to
// append_latin1. escape_xml runs that conversion first and then replaces the markup characters.
constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 character at the start of text, or 0.
std::size_t utf8_length(std::string_view text) {
  // Reads the first byte unchecked, so text must not be empty; the loop in to_xml_utf8 ensures
  // that.
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
  } else {
    // ASCII ends here too, which sends it through append_latin1 and its control character test.
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!is_continuation(byte)) return 0;
    code = (code << 6) | (byte & 0x3F);
  }
  // E0 80 80, for example, decodes to 0 and is refused, as three bytes must encode at least 0x800.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  const bool non_character = code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF;
  return overlong || surrogate || non_character ? 0 : length;
}

void append_latin1(unsigned char byte, std::string& out) {
  if (byte < 0x80) {
    const bool allowed = byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r';
    if (allowed) {
      out += static_cast<char>(byte);
    } else {
      out += replacement_character;
    }
    return;
  }
  // Two bytes hold the upper 2 and lower 6 bits: E9 becomes C3 A9.
  out += static_cast<char>(0xC0 | (byte >> 6));
  out += static_cast<char>(0x80 | (byte & 0x3F));
}

}  // namespace

std::string to_xml_utf8(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const std::size_t length = utf8_length(text);
    if (length > 0) {
      out += text.substr(0, length);
      text.remove_prefix(length);
    } else {
      append_latin1(static_cast<unsigned char>(text[0]), out);
      // Only one byte is dropped, so the bytes after a broken lead are examined afresh.
      text.remove_prefix(1);
    }
  }
  return out;
}

std::string escape_xml(std::string_view text) {
  std::string out;
  // Going byte by byte works because bytes of multi-byte characters are all 0x80 or above and
  // match no case.
  for (const char c : to_xml_utf8(text)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace kerbonix::plot
