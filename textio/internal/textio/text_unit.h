// One numbered connection of the text layer, to the console or to a file: the
// current input record and its read state, and the output not yet written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "textio/line_reader.h"

namespace kerbonix {

enum class UnitKind { console, file };

struct TextUnit {
  TextUnit(int number_, UnitKind kind_, int input_fd_, int output_fd_)
      : number(number_), kind(kind_), input_fd(input_fd_), output_fd(output_fd_) {}

  int number;
  UnitKind kind;
  int input_fd;
  int output_fd;
  bool truncate_pending = false;  // files: old content goes when the first record is written
  bool regular_file = false;
  std::optional<LineReader> reader;  // made on the first read

  // Input: the current record and the list-directed state of one statement.
  std::string_view line;
  std::string decoded;  // holds the record when CR or TAB had to be edited out
  std::size_t pos = 0;
  bool ended_at_line_end = false;

  // Output: the record being built and complete records not yet in the file.
  std::string record;
  std::string pending;
};

}  // namespace kerbonix
