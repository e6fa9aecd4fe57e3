#include "textio/list_input.h"

#include <string>

#include "textio/io_failure.h"
#include "textio/records.h"
#include "textio/unit_table.h"
#include "textio/value_scanner.h"
#include "textio/value_syntax.h"

namespace kerbonix {

namespace {

constexpr ValueEnders value_enders{' ', '\t', ',', '/'};

// Skips blanks and, at a record end, goes on in the next record.
void skip_to_item(TextUnit& u) {
  for (;;) {
    skip_blanks(u);
    if (u.pos < u.line.size()) return;
    next_record_or_end(u);
  }
}

void assign(const ReadTarget& target, std::string_view text, int unit_number) {
  bool ok = true;
  switch (target.kind()) {
    case ReadTarget::Kind::integer:
      ok = parse_integer_value(text, target.integer());
      break;
    case ReadTarget::Kind::real:
      ok = parse_real_value(text, target.real());
      break;
    case ReadTarget::Kind::text:
      store_text(target.text(), text);
      break;
  }
  if (!ok) fail_in_library(library_message::illegal_numeric_character, Statement::read, unit_number);
}

// A plain number that a value ender or the line end follows, for a real target: it
// needs neither the repeat-count scan nor the general value syntax. False otherwise.
bool take_plain_real(TextUnit& u, const ReadTarget& target) {
  if (target.kind() != ReadTarget::Kind::real) return false;
  const std::string_view rest = u.line.substr(u.pos);
  double value = 0.0;
  const std::size_t length = read_plain_real(rest, value);
  if (length == 0 || (length < rest.size() && !value_enders.ends(rest[length]))) return false;
  target.real() = value;
  u.pos += length;
  return true;
}

// Reads the targets from the current record on; returns when they are served or a "/" ends the statement.
void read_values(TextUnit& u, std::initializer_list<ReadTarget> targets) {
  std::string quoted;
  u.ended_at_line_end = false;
  const ReadTarget* target = targets.begin();
  while (target != targets.end()) {
    skip_to_item(u);
    char c = u.line[u.pos];
    if (c == '/') return;
    if (c == ',') {
      ++u.pos;
      if (u.ended_at_line_end) {
        u.ended_at_line_end = false;  // the comma only separates the value before the line end
      } else {
        ++target;  // null value
      }
      continue;
    }
    u.ended_at_line_end = false;
    if (take_plain_real(u, *target)) {
      ++target;
    } else {
      // A repeat count r* in front of the value.
      const std::int32_t count = take_repeat_count(u);
      const std::int32_t repeat = count > 0 ? count : 1;
      if (count > 0) {
        skip_to_item(u);
        c = u.line[u.pos];
        if (c == '/') return;
        if (c == ',') {
          ++u.pos;
          for (int k = 0; k < repeat && target != targets.end(); ++k) ++target;  // r null values
          continue;
        }
      }
      std::string_view value;
      if ((c == '\'' || c == '"') && target->kind() == ReadTarget::Kind::text) {
        read_quoted(u, quoted);
        value = quoted;
      } else {
        value = take_value_text(u, value_enders);
      }
      for (int k = 0; k < repeat && target != targets.end(); ++k) assign(*target++, value, u.number);
    }
    // What ends the value: the line end (blanks may stand before it) sets the flag;
    // blanks may be followed by one separating comma.
    skip_blanks(u);
    if (u.pos >= u.line.size()) {
      u.ended_at_line_end = true;
    } else if (u.line[u.pos] == ',') {
      ++u.pos;
    }
  }
}

}  // namespace

bool read_list(int number, std::initializer_list<ReadTarget> targets, AtEnd at_end) {
  TextUnit& u = unit(number, Statement::read);
  try {
    next_record_or_end(u);
    read_values(u, targets);
  } catch (const EndOfInput&) {
    u.ended_at_line_end = false;
    if (at_end == AtEnd::branch) return false;
    fail_in_library(library_message::end_of_file, Statement::read, number);
  }
  u.ended_at_line_end = false;
  return true;
}

void read_text_field(int number, std::span<char> field) {
  TextUnit& u = unit(number, Statement::read);
  if (!next_record(u)) fail_in_library(library_message::end_of_file, Statement::read, number);
  store_text(field, u.line);
}

}  // namespace kerbonix
