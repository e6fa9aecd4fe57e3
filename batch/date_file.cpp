// One date a line; blank lines and everything after a "#" are skipped.
#include "batch/date_file.h"

#include <fstream>
#include <string>
#include <string_view>

#include "batch/batch_error.h"
#include "batch/value_list.h"
#include "decimal/decimal_text.h"

namespace kerbonix::batch {

namespace {

// Editors on some systems begin a UTF-8 file with it.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::vector<double> read_date_file(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) fail_data(path.string() + ": no such file; check --dates @FILE");
  if (std::filesystem::is_directory(path, error)) fail_data(path.string() + ": is a directory; check --dates @FILE");
  std::ifstream file(path);
  if (!file) fail_data(path.string() + ": cannot be read; check --dates @FILE");
  std::vector<double> dates;
  std::string line;
  for (std::size_t number = 1; std::getline(file, line); ++number) {
    std::string_view text = line;
    if (number == 1 && text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    const std::string_view date = trimmed(text.substr(0, text.find('#')));
    if (date.empty()) continue;
    const std::optional<double> value = read_decimal(date);
    if (!value) {
      fail_data(path.string() + ", line " + std::to_string(number) + ": " + in_quotes(date) +
                " is not a date in thousands of years");
    }
    if (dates.size() == max_axis_values) fail_data(path.string() + ": more than 100000000 dates");
    dates.push_back(without_negative_zero(*value));
  }
  if (file.bad()) fail_data(path.string() + ": cannot be read");
  if (dates.empty()) fail_data(path.string() + ": holds no date");
  return dates;
}

}  // namespace kerbonix::batch
