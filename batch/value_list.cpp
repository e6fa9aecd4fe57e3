// Items are split at commas; an item with colons is a range of exactly three decimals.
#include "batch/value_list.h"

#include <cmath>
#include <optional>

#include "batch/batch_error.h"
#include "decimal/decimal_range.h"
#include "decimal/decimal_text.h"

namespace kerbonix::batch {

namespace {

// The limit is spelled out in the text, so a change to max_axis_values has to be repeated here and
// in parse_list.
std::string range_fault_text(RangeFault fault) {
  switch (fault) {
    case RangeFault::zero_step:
      return "has a step of 0";
    case RangeFault::wrong_direction:
      return "has a step that leads away from its end";
    case RangeFault::too_many_points:
      return "has more than 100000000 values";
    case RangeFault::out_of_range:
      return "has numbers too large to combine exactly";
    case RangeFault::none:
      break;
  }
  return {};
}

// Expects the parts of item in the order START, STOP, STEP. Two or four parts, as in "1:5" or
// "1:5:1:2", are a fault; the bounds stay ExactDecimal until decimal_range has made the points.
ValueList parse_range(std::string_view item, const std::vector<std::string_view>& parts) {
  if (parts.size() != 3) return ListFault{in_quotes(item) + " is not a range START:STOP:STEP"};
  ExactDecimal bounds[3];
  for (int i = 0; i < 3; ++i) {
    const auto value = parse_exact_decimal(parts[i]);
    if (!value) return ListFault{in_quotes(parts[i]) + " in " + in_quotes(item) + " is not a decimal number"};
    bounds[i] = *value;
  }
  DecimalRange range = decimal_range(bounds[0], bounds[1], bounds[2], max_axis_values);
  if (range.fault != RangeFault::none)
    return ListFault{"the range " + in_quotes(item) + " " + range_fault_text(range.fault)};
  for (double& point : range.points) point = without_negative_zero(point);
  // The move is needed because points is a member, not a local variable, and would otherwise be
  // copied, up to max_axis_values doubles.
  return std::move(range.points);
}

// One colon is enough to make an item a range, so "5:" fails as a range and not as a number.
ValueList parse_item(std::string_view item) {
  const auto parts = split_at(item, ':');
  if (parts.size() > 1) return parse_range(item, parts);
  const std::optional<double> value = read_decimal(item);
  if (!value) return ListFault{in_quotes(item) + " is not a decimal number"};
  return std::vector<double>{without_negative_zero(*value)};
}

// What is wrong with the first value that is not a whole number of an int, or nothing.
std::optional<std::string_view> whole_number_fault(const std::vector<double>& values, bool range) {
  for (double value : values) {
    // Tested before the limits, so 2147483647.5 is reported as not whole. A NaN differs from
    // itself and ends here too, while an infinity equals its own truncation and is caught by the
    // limits below.
    if (value != std::trunc(value)) return range ? "holds numbers that are not whole" : "is not a whole number";
    if (value < -2147483648.0 || value > 2147483647.0) {
      return range ? "holds numbers out of range (-2147483648 to 2147483647)"
                   : "is out of range (-2147483648 to 2147483647)";
    }
  }
  return std::nullopt;
}

// Stops at the first faulty item and returns its fault alone, dropping the values gathered so far.
// Values keep the order of the text, and duplicates stay.
ValueList parse_list(std::string_view text, bool whole_numbers) {
  std::vector<double> values;
  for (std::string_view item : split_at(text, ',')) {
    ValueList parsed = parse_item(item);
    if (auto* fault = std::get_if<ListFault>(&parsed)) return std::move(*fault);
    const auto& items = std::get<std::vector<double>>(parsed);
    if (whole_numbers) {
      const auto fault = whole_number_fault(items, item.find(':') != std::string_view::npos);
      if (fault) return ListFault{in_quotes(item) + " " + std::string(*fault)};
    }
    // Each range is limited on its own, but several together can pass the limit. Checking before
    // the insert keeps values from ever growing beyond it.
    if (values.size() + items.size() > max_axis_values) return ListFault{"more than 100000000 values"};
    values.insert(values.end(), items.begin(), items.end());
  }
  return values;
}

}  // namespace

// Gives one part more than there are separators: "1,,2" yields "1", "" and "2", and an empty text
// yields one empty part. The parts are views into text, which must outlive them.
std::vector<std::string_view> split_at(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t at = text.find(separator);
    // Without a further separator, at is npos and substr takes the whole rest.
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// -0.0 compares equal to 0.0, so both zeros come back as 0.0; a NaN compares unequal and passes
// through unchanged.
double without_negative_zero(double value) { return value == 0.0 ? 0.0 : value; }

ValueList parse_value_list(std::string_view text) { return parse_list(text, false); }

ValueList parse_whole_number_list(std::string_view text) { return parse_list(text, true); }

}  // namespace kerbonix::batch
