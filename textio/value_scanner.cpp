/*
 * Takes pieces of input from unit.line, moving unit.pos past what was used. Only read_quoted()
 * goes on to further records by itself, through next_record_or_end(), which turns the end of input
 * into an EndOfInput exception.
 */
#include "textio/value_scanner.h"

#include "textio/records.h"
#include "textio/value_syntax.h"

namespace kerbonix {

void next_record_or_end(TextUnit& u) {
  if (!next_record(u)) throw EndOfInput{};
}

void skip_blanks(TextUnit& u) {
  while (u.pos < u.line.size() && is_blank(u.line[u.pos])) ++u.pos;
}

void read_quoted(TextUnit& u, std::string& out) {
  const char mark = u.line[u.pos++];
  out.clear();
  for (;;) {
    if (u.pos >= u.line.size()) {
      // The text continues in the next record with nothing added at the join.
      next_record_or_end(u);
      continue;
    }
    const char c = u.line[u.pos++];
    if (c != mark) {
      out.push_back(c);
    } else if (u.pos < u.line.size() && u.line[u.pos] == mark) {
      // A doubled mark stands for one: 'it''s' gives it's.
      out.push_back(mark);
      ++u.pos;
    } else {
      if (out.empty()) out.push_back(' ');
      return;
    }
  }
}

std::int32_t take_repeat_count(TextUnit& u) {
  std::size_t digits_end = u.pos;
  while (digits_end < u.line.size() && u.line[digits_end] >= '0' && u.line[digits_end] <= '9') ++digits_end;
  // Without a '*' right after the digits, pos stays put and the digits remain to be read as a
  // value.
  if (digits_end == u.pos || digits_end >= u.line.size() || u.line[digits_end] != '*') return 0;
  std::int32_t count = 0;
  parse_integer_value(u.line.substr(u.pos, digits_end - u.pos), count);
  u.pos = digits_end + 1;
  // "3*" gives 3, while "0*" and a count too large for 32 bits give 1.
  return count > 0 ? count : 1;
}

std::string_view take_value_text(TextUnit& u, const ValueEnders& enders) {
  std::size_t end = u.pos;
  while (end < u.line.size() && !enders.ends(u.line[end])) ++end;
  const std::string_view text = u.line.substr(u.pos, end - u.pos);
  u.pos = end;
  return text;
}

}  // namespace kerbonix
