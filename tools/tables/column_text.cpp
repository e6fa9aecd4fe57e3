// Lines and cells are views into the file's text; nothing is copied.
#include "tables/column_text.h"

namespace kerbonix::tables {
namespace {

// Walks through a text line by line and cuts lines into tab-separated cells. next and skip_through
// both read through next_line, so they share one position and one line count and can be mixed
// freely. The text must outlive the views handed out.
constexpr bool is_comment_mark(char c) { return c == '#' || c == '%' || c == '!'; }

// Leaves tabs alone, since they separate cells; the \r is that of a CRLF line end.
std::string_view without_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \r");
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(" \r") - first + 1);
}

}  // namespace

ContentLines::ContentLines(std::string_view text) : text_(text) {
  // Starts behind a UTF-8 byte order mark, which would otherwise stick to the first line.
  if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
}

// A last line without \n is still delivered, while a final \n adds no empty line.
bool ContentLines::next_line(std::string_view& line) {
  if (at_ >= text_.size()) return false;
  const std::size_t end = text_.find('\n', at_);
  const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
  line = text_.substr(at_, stop - at_);
  at_ = end == std::string_view::npos ? text_.size() : end + 1;
  ++number_;
  return true;
}

bool ContentLines::next(std::size_t& number, std::string_view& line) {
  std::string_view candidate;
  while (next_line(candidate)) {
    const std::size_t first = candidate.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || is_comment_mark(candidate[first])) continue;
    // Skipped lines were counted too, so the number matches the place in the file.
    number = number_;
    line = candidate;
    return true;
  }
  return false;
}

bool ContentLines::skip_through(std::string_view end_mark, std::size_t& number) {
  std::string_view line;
  while (next_line(line)) {
    number = number_;
    // Whatever follows the mark on its line is skipped with it.
    if (line.find(end_mark) != std::string_view::npos) return true;
  }
  return false;
}

// Empty cells are kept: "a\t\tb" gives three fields, an empty line one.
void split_tab_fields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  while (true) {
    const std::size_t tab = line.find('\t');
    fields.push_back(without_blanks(line.substr(0, tab)));
    if (tab == std::string_view::npos) return;
    line.remove_prefix(tab + 1);
  }
}

}  // namespace kerbonix::tables
