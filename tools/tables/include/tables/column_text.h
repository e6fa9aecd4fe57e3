// The lines of a columns file: comment lines start with #, % or !; their fields are
// those of decimal/number_fields.h, or cells between tabs in a tab-separated file.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace kerbonix::tables {

// Walks the lines that hold something: not blank and not a comment. Lines end in LF
// or CR LF; the last one may lack its end; a byte-order mark at the start is skipped.
class ContentLines {
 public:
  explicit ContentLines(std::string_view text);

  // The next such line and its number in the file (from 1); false at the end.
  bool next(std::size_t& number, std::string_view& line);

  // Passes over every line up to and including the next that holds end_mark, whatever
  // it holds; false when no line does. Its number is then that of the last line.
  bool skip_through(std::string_view end_mark, std::size_t& number);

 private:
  bool next_line(std::string_view& line);  // the next line of any kind

  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t number_ = 0;
};

// The cells of a tab-separated line: every tab ends one, so that an empty cell is a
// field; blanks and a CR around a cell are not part of it.
void split_tab_fields(std::string_view line, std::vector<std::string_view>& fields);

}  // namespace kerbonix::tables
