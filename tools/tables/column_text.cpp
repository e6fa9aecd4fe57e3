// Lines are views into the file's text; nothing is copied.
#include "tables/column_text.h"

#include "decimal/number_fields.h"

namespace kerbonix::tables {
namespace {

constexpr bool is_comment_mark(char c) { return c == '#' || c == '%' || c == '!'; }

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
    const std::size_t first = candidate.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || is_comment_mark(candidate[first])) continue;
    number = number_;
    line = candidate;
    return true;
  }
  return false;
}

}  // namespace kerbonix::tables
