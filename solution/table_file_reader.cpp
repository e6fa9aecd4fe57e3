// Each line is read whole and split into its fields; a record never continues on the
// next line, so a short line cannot shift the dates after it.
#include "solution/table_file_reader.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "decimal/decimal_text.h"
#include "decimal/number_fields.h"

namespace kerbonix {

// Hands out the leading numbers of a text table one line at a time and reports each failure as a
// thrown TableFileFailure with file, key and line. The constructor checks the path and opens the
// stream; next then fills the caller's span. Since fail names the line read last, callers can also
// use it for their own checks on the numbers just received.
TableFileReader::TableFileReader(std::string file, const char* key) : file_(std::move(file)), key_(key) {
  std::error_code error;
  const auto status = std::filesystem::status(file_, error);
  if (!std::filesystem::exists(status)) throw TableFileFailure{file_, key_, 0, "no such file", true};
  if (std::filesystem::is_directory(status)) throw TableFileFailure{file_, key_, 0, "is a directory"};
  stream_.open(file_, std::ios::binary);
  if (!stream_) throw TableFileFailure{file_, key_, 0, std::strerror(errno)};
}

bool TableFileReader::next(std::span<double> numbers) {
  do {
    if (!std::getline(stream_, text_)) {
      // The end of the file fails getline as well; only bad() marks a read error.
      if (stream_.bad()) throw TableFileFailure{file_, key_, line_ + 1, "cannot be read"};
      return false;
    }
    ++line_;
  } while (is_blank_line(text_));
  split_fields(text_, fields_);
  // The span's size is a minimum: with a span of 5, four fields fail and a sixth is ignored.
  if (fields_.size() < numbers.size()) {
    fail(std::to_string(fields_.size()) + (fields_.size() == 1 ? " number" : " numbers") + " where a line holds " +
         std::to_string(numbers.size()));
  }
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::optional<double> value = read_decimal(fields_[i]);
    if (!value) fail("\"" + std::string(fields_[i]) + "\" is not a decimal number");
    numbers[i] = *value;
  }
  return true;
}

void TableFileReader::fail(std::string message) const {
  throw TableFileFailure{file_, key_, line_, std::move(message)};
}

}  // namespace kerbonix
