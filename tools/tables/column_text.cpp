// Field splitting works on views into the file's text; nothing is copied.
#include "tables/column_text.h"

namespace kerbonix::tables {
namespace {

constexpr bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
constexpr bool is_delimiter(char c) { return c == ',' || c == ';'; }
constexpr bool is_comment_mark(char c) { return c == '#' || c == '%' || c == '!'; }

std::size_t skip_blanks(std::string_view text, std::size_t at) {
  while (at < text.size() && is_blank(text[at])) ++at;
  return at;
}

}  // namespace

ContentLines::ContentLines(std::string_view text) : text_(text) {
  if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
}

bool ContentLines::next(std::size_t& number, std::string_view& line) {
  while (at_ < text_.size()) {
    const std::size_t end = text_.find('\n', at_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    const std::string_view candidate = text_.substr(at_, stop - at_);
    at_ = end == std::string_view::npos ? text_.size() : end + 1;
    ++number_;
    const std::size_t first = skip_blanks(candidate, 0);
    if (first == candidate.size() || is_comment_mark(candidate[first])) continue;
    number = number_;
    line = candidate;
    return true;
  }
  return false;
}

void split_fields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t at = skip_blanks(line, 0);
  while (at < line.size()) {
    const std::size_t start = at;
    while (at < line.size() && !is_blank(line[at]) && !is_delimiter(line[at])) ++at;
    fields.push_back(line.substr(start, at - start));
    at = skip_blanks(line, at);
    if (at < line.size() && is_delimiter(line[at])) {
      at = skip_blanks(line, at + 1);
      if (at == line.size()) fields.emplace_back();
    }
  }
}

}  // namespace kerbonix::tables
