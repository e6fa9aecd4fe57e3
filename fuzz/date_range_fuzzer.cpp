// Fuzz target: the value lists of Kerbonix-batch's grid options (decimals and ranges
// START:STOP:STEP, as --latitude and --dates take them; whole numbers, as --month takes
// them) and its date files (--dates @FILE), on arbitrary text. Byte 0 chooses the reader
// (its low two bits: any values, whole numbers, a date file); the rest is the text.
// Properties: every value read is finite and never -0; whole numbers are whole and in the
// 32-bit range; a lone item is its decimal; a range's points run from its start towards
// its stop, within them; a refusal carries a message, and a date file's names the file.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_error.h"
#include "batch/date_file.h"
#include "batch/value_list.h"
#include "decimal/decimal_text.h"
#include "fuzz/fuzz_session.h"

namespace kerbonix::fuzz {
namespace {

using kerbonix::batch::ListFault;
using kerbonix::batch::ValueList;

// Ranges of more points than this are passed over: they would only fill memory.
constexpr double point_budget = 1e6;

void check_values(const std::vector<double>& values, bool whole_numbers) {
  for (double value : values) {
    if (!std::isfinite(value)) finding("a value that is not finite");
    if (value == 0.0 && std::signbit(value)) finding("a value -0");
    if (whole_numbers && (value != std::trunc(value) || value < -2147483648.0 || value > 2147483647.0)) {
      finding("a whole number that is not whole or beyond 32 bits");
    }
  }
}

// The checks of one item against the values it gave.
void check_item(std::string_view item, const std::vector<double>& values) {
  const auto parts = kerbonix::batch::split_at(item, ':');
  if (parts.size() == 1) {
    const std::optional<double> value = read_decimal(item);
    if (!value || values.size() != 1 || values.front() != *value) finding("a lone item that is not its decimal");
    return;
  }
  const std::optional<double> start = read_decimal(parts[0]);
  const std::optional<double> stop = read_decimal(parts[1]);
  const std::optional<double> step = read_decimal(parts[2]);
  if (!start || !stop || !step || values.empty()) finding("a range of no decimals or no point");
  if (values.front() != *start) finding("a range that does not begin at its start");
  const double low = std::min(*start, *stop);
  const double high = std::max(*start, *stop);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] < low || values[i] > high) finding("a range point beyond its ends");
    if (i > 0 && (*step > 0 ? values[i] <= values[i - 1] : values[i] >= values[i - 1])) {
      finding("range points that do not follow the step");
    }
  }
}

// False for a text whose ranges would give more points than the budget.
bool within_budget(std::string_view text) {
  double points = 0;
  for (std::string_view item : kerbonix::batch::split_at(text, ',')) {
    const auto parts = kerbonix::batch::split_at(item, ':');
    if (parts.size() != 3) continue;
    const std::optional<double> start = read_decimal(parts[0]);
    const std::optional<double> stop = read_decimal(parts[1]);
    const std::optional<double> step = read_decimal(parts[2]);
    if (start && stop && step && *step != 0) points += std::fabs((*stop - *start) / *step);
  }
  return points <= point_budget;
}

void fuzz_list(std::string_view text, bool whole_numbers) {
  if (!within_budget(text)) return;
  const ValueList list =
      whole_numbers ? kerbonix::batch::parse_whole_number_list(text) : kerbonix::batch::parse_value_list(text);
  if (const auto* fault = std::get_if<ListFault>(&list)) {
    if (fault->message.empty()) finding("a refusal without a message");
    return;
  }
  const auto& values = std::get<std::vector<double>>(list);
  check_values(values, whole_numbers);
  std::size_t at = 0;
  for (std::string_view item : kerbonix::batch::split_at(text, ',')) {
    const ValueList one = kerbonix::batch::parse_value_list(item);
    const auto& item_values = std::get<std::vector<double>>(one);
    if (at + item_values.size() > values.size() ||
        !std::equal(item_values.begin(), item_values.end(), values.begin() + static_cast<std::ptrdiff_t>(at))) {
      finding("a list that is not its items in their order");
    }
    check_item(item, item_values);
    at += item_values.size();
  }
  if (at != values.size()) finding("a list with values no item gave");
}

void fuzz_date_file(std::string_view text) {
  std::istringstream lines{std::string(text)};
  try {
    const std::vector<double> dates = kerbonix::batch::read_dates(lines, "dates.txt");
    if (dates.empty()) finding("a date file read without a date");
    check_values(dates, false);
  } catch (const kerbonix::batch::BatchError& error) {
    if (!error.message.starts_with("dates.txt")) finding("a refusal that does not name the file");
    if (error.status != kerbonix::batch::data_status) finding("a date file refused with another status");
  }
}

}  // namespace
}  // namespace kerbonix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] & 3) {
    case 0:
      kerbonix::fuzz::fuzz_list(text, false);
      break;
    case 1:
      kerbonix::fuzz::fuzz_list(text, true);
      break;
    default:
      kerbonix::fuzz::fuzz_date_file(text);
      break;
  }
  return 0;
}
