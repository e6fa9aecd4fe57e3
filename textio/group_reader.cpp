/*
 * Reads one named group of assignments from a text unit into the caller's variables. GroupScanner
 * finds the line that opens the group, then alternates between collecting a name up to "=" and
 * reading the value after it, until a marker ends the group. The steps share the unit's current
 * line and position and fetch the next record when the line is used up, so an assignment may
 * spread over lines.
 */
#include "textio/group_reader.h"

#include <string>

#include "textio/io_failure.h"
#include "textio/records.h"
#include "textio/statement_memory.h"
#include "textio/text_field.h"
#include "textio/unit_table.h"
#include "textio/value_scanner.h"
#include "textio/value_syntax.h"

namespace kerbonix {

namespace {

// The markers must be enders too: in "5/" the value stops before the slash, where read_value sees
// the end of the group. A text with a slash in it therefore needs quotes.
constexpr ValueEnders value_enders{' ', '\t', ',', '&', '$', '/'};

bool is_marker(char c) { return c == '&' || c == '$' || c == '/'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

class GroupScanner {
 public:
  GroupScanner(int number, const GroupDescriptor& group) : u_(unit(number, Statement::read)), group_(group) {}

  void read() {
    find_group_start();
    for (;;) {
      if (is_marker(next_item())) return end_group();
      const GroupVariable* variable = variable_named(collect_name());
      // A marker straight after "=" ends the group and leaves the variable as it was.
      if (read_value(variable)) return;
      // Further values before the next "name =" have no element to go to: they are read and ignored.
      for (;;) {
        if (is_marker(next_item())) return end_group();
        if (name_follows()) break;
        if (read_value(nullptr)) return;
      }
    }
  }

 private:
  bool at_line_end() const { return u_.pos >= u_.line.size(); }
  // Valid only while at_line_end() is false.
  char here() const { return u_.line[u_.pos]; }

  void next_line() { next_record_or_end(u_); }

  // Skips blanks, comments and line ends; returns the character where the next item starts.
  char next_item() {
    for (;;) {
      skip_blanks(u_);
      if (!at_line_end() && here() == '!') u_.pos = u_.line.size();
      if (!at_line_end()) return here();
      next_line();
    }
  }

  void end_group() { u_.pos = u_.line.size(); }

  void find_group_start() {
    for (;;) {
      next_line();
      skip_blanks(u_);
      if (at_line_end() || (here() != '&' && here() != '$')) continue;
      ++u_.pos;
      std::string_view rest = u_.line.substr(u_.pos);
      const std::size_t n = group_.name.size();
      // The name must end here: "&AB" does not open group "A" but is skipped as a foreign group.
      if (rest.size() >= n && same_name(rest.substr(0, n), group_.name) && (rest.size() == n || is_blank(rest[n]))) {
        u_.pos += n;
        return;
      }
      skip_foreign_group();
    }
  }

  // Skips to the next marker outside quotes; the rest of its line goes too.
  void skip_foreign_group() {
    for (;;) {
      if (at_line_end()) {
        next_line();
        continue;
      }
      char c = here();
      if (c == '\'' || c == '"') {
        skip_quoted();
        continue;
      }
      if (is_marker(c)) {
        u_.pos = u_.line.size();
        return;
      }
      ++u_.pos;
    }
  }

  void skip_quoted() {
    std::string ignored;
    read_quoted(u_, ignored);
  }

  // Every character up to "=", without blanks, tabs and comments, over line ends.
  std::string collect_name() {
    std::string name;
    for (;;) {
      if (at_line_end()) {
        next_line();
        continue;
      }
      char c = here();
      ++u_.pos;
      if (c == '=') return name;
      if (c == '!') {
        u_.pos = u_.line.size();
      } else if (!is_blank(c) && name.size() <= 64) {
        // At most 65 characters are kept, so a missing "=" cannot grow the name without bound.
        name.push_back(c);
      }
    }
  }

  const GroupVariable* variable_named(std::string_view name) const {
    for (const GroupVariable& v : group_.variables) {
      if (same_name(v.name, name)) return &v;
    }
    fail_in_library(library_message::variable_not_in_group, Statement::read, u_.number);
  }

  // Along the rest of the line: an "=" before any quote, comma, ")" or comment starts a name.
  bool name_follows() const {
    // In "A = 1, 2, B = 3" the look from "2" meets a comma first, so 2 is a surplus value; the
    // look from "B" meets "=". The position does not move.
    for (std::size_t i = u_.pos; i < u_.line.size(); ++i) {
      switch (u_.line[i]) {
        case '=':
          return true;
        case '\'':
        case '"':
        case ',':
        case ')':
        case '!':
          return false;
        default:
          break;
      }
    }
    return false;
  }

  // Reads one value into the variable (none: read and dropped); true when the group ended.
  bool read_value(const GroupVariable* variable) {
    char c = next_item();
    if (is_marker(c)) {
      end_group();
      return true;
    }
    if (c == ',') {
      ++u_.pos;  // null value: the variable keeps its value
      return false;
    }
    if (take_repeat_count(u_) > 0) {  // one element takes the value
      // The value may be missing after a count, as in "2*,": the variable then keeps its value, as
      // with a plain comma.
      c = next_item();
      if (is_marker(c)) {
        end_group();
        return true;
      }
      if (c == ',') {
        ++u_.pos;
        return false;
      }
    }
    // Declared out here because value may be a view into it until assign has run.
    std::string quoted;
    std::string_view value;
    bool ends_group = false;
    if ((c == '\'' || c == '"') && (variable == nullptr || variable->kind == GroupVariable::Kind::text)) {
      read_quoted(u_, quoted);
      value = quoted;
    } else {
      value = take_value_text(u_, value_enders);
      ends_group = !at_line_end() && is_marker(here());
    }
    // Assigned before the marker is acted on, so that the last value in "A = 5/" is not lost.
    if (variable != nullptr) assign(*variable, value);
    if (ends_group) {
      end_group();
      return true;
    }
    skip_blanks(u_);
    // Only one comma belongs to this value; a second one is left for the next read_value, which
    // takes it as a null value.
    if (!at_line_end() && here() == ',') ++u_.pos;
    return false;
  }

  void assign(const GroupVariable& variable, std::string_view value) {
    if (variable.kind == GroupVariable::Kind::text) {
      store_text(variable.text, value);
      return;
    }
    if (!parse_real_value(value, *variable.real)) {
      fail_in_library(library_message::illegal_numeric_character, Statement::read, u_.number);
    }
  }

  TextUnit& u_;
  const GroupDescriptor& group_;
};

}  // namespace

void read_group(int unit, const GroupDescriptor& group) {
  try {
    with_memory_of(Statement::read, unit, [&] { GroupScanner(unit, group).read(); });
  } catch (const EndOfInput&) {
    // Reached when the group is not found or has no end marker; variables assigned before that
    // keep their new values.
    fail_in_library(library_message::end_of_file, Statement::read, unit);
  }
}

}  // namespace kerbonix
