// Number fields of the text layer: the list-directed forms of integers and reals
// and the fixed-point field Fw.d. Pure functions that write into a caller's buffer.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kerbonix {

// Longest list-directed item, leading blanks included.
inline constexpr std::size_t max_list_item_length = 32;

// The list-directed item of an integer, leading blanks included ("  5", " -12").
// Returns the number of characters written to out (at most max_list_item_length).
std::size_t format_list_integer(std::int32_t value, char* out);

// The list-directed item of a real, leading blanks included
// ("  1.50000000000000", " -2.500000000000000E-007", "  NaN").
std::size_t format_list_real(double value, char* out);

// The field Fw.d of a real: exactly `width` characters written to out.
void format_fixed(double value, int width, int decimals, char* out);

}  // namespace kerbonix
