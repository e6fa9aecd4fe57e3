// Field splitting works on views into the line; nothing is copied.
#include "decimal/number_fields.h"

namespace kerbonix {
namespace {

constexpr bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
constexpr bool is_delimiter(char c) { return c == ',' || c == ';'; }

std::size_t skip_blanks(std::string_view text, std::size_t at) {
  while (at < text.size() && is_blank(text[at])) ++at;
  return at;
}

}  // namespace

bool is_blank_line(std::string_view line) { return skip_blanks(line, 0) == line.size(); }

void split_fields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t at = skip_blanks(line, 0);
  while (at < line.size()) {
    // The loop starts each pass on a non-blank character. If that is a delimiter, as in ",5", the
    // field scan stops at once and an empty view goes in before the 5.
    const std::size_t start = at;
    while (at < line.size() && !is_blank(line[at]) && !is_delimiter(line[at])) ++at;
    fields.push_back(line.substr(start, at - start));
    at = skip_blanks(line, at);
    if (at < line.size() && is_delimiter(line[at])) {
      at = skip_blanks(line, at + 1);
      // For "1;" the loop would end here with one field; this adds the empty second one.
      if (at == line.size()) fields.emplace_back();
    }
  }
}

}  // namespace kerbonix
