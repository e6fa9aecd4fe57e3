// The value lists of the grid options: comma-separated decimals and inclusive ranges
// START:STOP:STEP, in the order given ("-90:-60:10,0,60:90:10").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kerbonix::batch {

// The most values one axis may have.
inline constexpr std::size_t max_axis_values = 100'000'000;

struct ListFault {
  std::string message;  // what is wrong with which item, for the option's error line
};

using ValueList = std::variant<std::vector<double>, ListFault>;

// The parts of text between the separators: "a,,b" gives "a", "" and "b".
std::vector<std::string_view> split_at(std::string_view text, char separator);

// The value with -0 as 0, so that an axis never holds -0 ("--dates -0" is the date 0).
double without_negative_zero(double value);

// Any decimal values, -0 as 0.
ValueList parse_value_list(std::string_view text);

// Whole numbers of the 32-bit range (month numbers), as doubles.
ValueList parse_whole_number_list(std::string_view text);

}  // namespace kerbonix::batch
