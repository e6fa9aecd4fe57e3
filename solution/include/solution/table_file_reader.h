// A table file read one line a record, for the tables held in memory: the first
// numbers of every line that is not blank, as finite decimals separated by blanks,
// tabs or a comma; the rest of the line is not read. Free of the text layer's units.
#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kerbonix {

// A table file that could not be opened or read, or that holds what it should not: the
// file, the parameter-file key that names it, the line at fault (0 for the whole file)
// and what is wrong.
struct TableFileFailure {
  std::string file;
  const char* key;
  std::uint64_t line;
  std::string message;
  bool missing = false;  // the file does not exist
};

class TableFileReader {
 public:
  // Opens the file. Throws TableFileFailure.
  TableFileReader(std::string file, const char* key);

  // Fills numbers from the next line that is not blank; false at the end of the file.
  // Throws TableFileFailure for a line with fewer numbers or a field that is none.
  bool next(std::span<double> numbers);

  const std::string& file() const { return file_; }
  std::uint64_t line() const { return line_; }

  // Ends the reading with a failure at the current line.
  [[noreturn]] void fail(std::string message) const;

 private:
  std::string file_;
  const char* key_;
  std::ifstream stream_;
  std::string text_;
  std::vector<std::string_view> fields_;
  std::uint64_t line_ = 0;
};

}  // namespace kerbonix
