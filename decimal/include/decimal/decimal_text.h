// Decimal text of numbers, for command lines, date files, coefficient files and
// imports: the shortest form of a double, and numbers read with E or D exponents and
// scaled by a power of ten exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kerbonix {

// The shortest decimal form that reads back as the same double.
std::string shortest_decimal(double value);
void append_shortest_decimal(std::string& text, double value);

// The double nearest to the number written in text times 10^power. The power goes
// into the decimal exponent, so that "-0.999" Myr is exactly -999 kyr. Accepts the
// form of decimal_syntax.h and no value beyond the range of a double, however it is
// written (1e400, or 400 digits); a value below the smallest double is a zero.
std::optional<double> read_decimal(std::string_view text, int power = 0);

// Digits with at most one '.' among them, times 10^exponent, read by std::from_chars as
// the nearest double into value. Returns the read's error code: result_out_of_range
// beyond the doubles either way, invalid_argument also for digits not read whole.
std::errc read_digits_times_power(std::string_view digits, std::int64_t exponent, double& value);

// The double nearest to the shortest decimal of value times 10^power.
double scaled_decimal(double value, int power);

}  // namespace kerbonix
