#include "textio/table_reads.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "textio/list_input.h"
#include "textio/plain_line.h"
#include "textio/records.h"
#include "textio/statement_memory.h"
#include "textio/unit_table.h"

namespace kerbonix {

namespace {

// A line with TABs goes the plain way only while its expansion cannot reach the line
// limit, which the general reading enforces.
constexpr std::size_t plain_tab_line_limit = line_limit / 8;

// Takes the values of the targets from the line, when it is plain and holds them all;
// false leaves the targets to the general reading.
bool take_plain_values(std::string_view line, PlainLine& plain, std::initializer_list<double*> targets) {
  double* const* const target = targets.begin();
  unsigned wanted = 0;
  for (std::size_t i = 0; i < targets.size(); ++i) wanted |= static_cast<unsigned>(target[i] != nullptr) << i;
  // Too few fields: the statement goes on in the next lines, the general way.
  if (!find_plain_fields(line, plain, targets.size(), wanted)) return false;
  for (unsigned left = wanted; left != 0; left &= left - 1) {
    const auto i = static_cast<std::size_t>(std::countr_zero(left));
    if (!plain_field_value(line, plain, i, *target[i])) return false;
  }
  return true;
}

// The plain line of the cache that starts at offset, or a new entry for it; null when the
// line cannot go the plain way at all.
PlainLine* plain_line_at(TextUnit& u, std::uint64_t offset, std::uint64_t generation, std::string_view line) {
  if (PlainLine* known = u.plain_lines.find(offset, generation)) return known;
  if (line.size() > plain_tab_line_limit && line.find('\t') != std::string_view::npos) return nullptr;
  PlainLine& entry = u.plain_lines.next_entry();
  start_plain_line(entry, offset, generation, line);
  return &entry;
}

bool read_by_list(int number, std::initializer_list<double*> targets) {
  std::vector<double> discarded(targets.size());
  std::vector<ReadTarget> list;
  list.reserve(targets.size());
  for (std::size_t i = 0; i < targets.size(); ++i) {
    double* target = targets.begin()[i];
    list.emplace_back(target != nullptr ? *target : discarded[i]);
  }
  return read_list(number, list, AtEnd::branch);
}

}  // namespace

bool read_reals(int number, std::initializer_list<double*> targets) {
  TextUnit& u = unit(number, Statement::read);
  if (u.kind != UnitKind::file || targets.size() > PlainLine::max_fields) return read_by_list(number, targets);
  return with_memory_of(Statement::read, number, [&] {
    LineReader& reader = input_reader(u);
    const std::uint64_t start = reader.position();
    std::string_view line;
    u.pos = 0;
    u.plain_lines.forget_last();
    if (!reader.next_line(line)) {
      u.line = {};
      return false;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    u.line = line;
    PlainLine* plain = plain_line_at(u, start, reader.generation(), line);
    if (plain != nullptr && take_plain_values(line, *plain, targets)) {
      u.pos = line.size();
      u.plain_lines.note_last(*plain, reader.position());
      return true;
    }
    reader.seek(start);  // the general reading takes the line again from its start
    return read_by_list(number, targets);
  });
}

bool reread_reals(int number, std::initializer_list<double*> targets, AfterReread after) {
  TextUnit& u = unit(number, Statement::backspace);
  if (u.kind != UnitKind::file) return read_reals(number, targets);
  LineReader& reader = input_reader(u);
  PlainLine* plain = u.plain_lines.last(reader.position(), reader.generation());
  // Stepping back over the line and reading it again would leave the position where it is,
  // and stepping back once more would leave it at the start of the line.
  if (plain != nullptr && take_plain_values(plain->text, *plain, targets)) {
    if (after == AfterReread::step_back) reader.seek(plain->offset);
    return true;
  }
  reader.step_back();
  const bool read = read_reals(number, targets);
  if (read && after == AfterReread::step_back) reader.step_back();
  return read;
}

}  // namespace kerbonix
