// One value a line; blank lines and everything after a "#" are skipped.
#include "batch/date_file.h"

#include <fstream>
#include <string>
#include <string_view>

#include "astro/utc_instant.h"
#include "batch/batch_error.h"
#include "batch/value_list.h"
#include "decimal/decimal_text.h"

namespace kerbonix::batch {

namespace {

// Editors on some systems begin a UTF-8 file with it.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// The carriage return is in the set because std::getline leaves it at the end of a CRLF line. The
// result is a view into the argument, so it lasts only as long as that text.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// One value a line of a stream, read by `read`; `name` names the stream, `noun` and
// `meaning` a value in the messages.
std::vector<double> read_value_lines(std::istream& lines, const std::string& name, const std::string& noun,
                                     const std::string& meaning, std::optional<double> (*read)(std::string_view)) {
  std::vector<double> values;
  std::string line;
  // Skipped lines count too, so the number in a message is the line's place in the file.
  for (std::size_t number = 1; std::getline(lines, line); ++number) {
    std::string_view text = line;
    // Trimming would not remove the mark, which would otherwise stay in front of the first value.
    if (number == 1 && text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    // Without a "#", find gives npos and substr keeps the whole line; "12.5 # core top" gives
    // "12.5".
    const std::string_view field = trimmed(text.substr(0, text.find('#')));
    if (field.empty()) continue;
    const std::optional<double> value = read(field);
    if (!value) fail_data(name + ", line " + std::to_string(number) + ": " + in_quotes(field) + " is not " + meaning);
    // Tested before the value is added, so exactly max_axis_values are accepted. The message
    // spells the limit out and must change with the constant.
    if (values.size() == max_axis_values) fail_data(name + ": more than 100000000 " + noun + "s");
    values.push_back(without_negative_zero(*value));
  }
  // std::getline ends the loop alike at the end of the input and on a read error; bad() tells them
  // apart. It comes before the empty test, so that a failed read is not reported as holding no
  // values.
  if (lines.bad()) fail_data(name + ": cannot be read");
  if (values.empty()) fail_data(name + ": holds no " + noun);
  return values;
}

// The same of a file, which `option` names.
std::vector<double> read_value_file(const std::filesystem::path& path, const std::string& option,
                                    const std::string& noun, const std::string& meaning,
                                    std::optional<double> (*read)(std::string_view)) {
  const std::string check = "; check " + option + " @FILE";
  // With an error code these queries return false instead of throwing, so failures end in
  // fail_data.
  std::error_code error;
  if (!std::filesystem::exists(path, error)) fail_data(path.string() + ": no such file" + check);
  if (std::filesystem::is_directory(path, error)) fail_data(path.string() + ": is a directory" + check);
  std::ifstream file(path);
  if (!file) fail_data(path.string() + ": cannot be read" + check);
  return read_value_lines(file, path.string(), noun, meaning, read);
}

std::optional<double> date_kyr(std::string_view text) { return read_decimal(text); }

constexpr const char* date_meaning = "a date in thousands of years";

}  // namespace

std::vector<double> read_date_file(const std::filesystem::path& path) {
  return read_value_file(path, "--dates", "date", date_meaning, date_kyr);
}

std::vector<double> read_dates(std::istream& lines, const std::string& name) {
  return read_value_lines(lines, name, "date", date_meaning, date_kyr);
}

std::vector<double> read_instant_file(const std::filesystem::path& path) {
  return read_value_file(path, "--time", "instant", "an instant of UTC YYYY-MM-DDThh:mm:ssZ", read_instant);
}

// Instants before 2000 come out negative. An empty result makes read_value_lines fail with the
// line's number.
std::optional<double> read_instant(std::string_view text) {
  const std::optional<UtcInstant> instant = read_utc_instant(text);
  if (!instant) return std::nullopt;
  return seconds_since_2000(*instant);
}

}  // namespace kerbonix::batch
