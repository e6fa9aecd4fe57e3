// The lines of a columns file: comment lines start with #, % or !; their fields are
// those of decimal/number_fields.h.
#pragma once

#include <cstddef>
#include <string_view>

namespace kerbonix::tables {

// Walks the lines that hold something: not blank and not a comment. Lines end in LF
// or CR LF; the last one may lack its end; a byte-order mark at the start is skipped.
class ContentLines {
 public:
  explicit ContentLines(std::string_view text);

  // The next such line and its number in the file (from 1); false at the end.
  bool next(std::size_t& number, std::string_view& line);

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t number_ = 0;
};

}  // namespace kerbonix::tables
