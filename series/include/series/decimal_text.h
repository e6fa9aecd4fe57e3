// Decimal text of the numbers of the tables: the shortest form of a double, and
// numbers read with E or D exponents and scaled by a power of ten exactly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kerbonix {

// The shortest decimal form that reads back as the same double.
std::string shortest_decimal(double value);
void append_shortest_decimal(std::string& text, double value);

// The double nearest to the number written in text times 10^power. The power goes
// into the decimal exponent, so that "-0.999" Myr is exactly -999 kyr. Accepts an
// optional sign, digits with an optional point and an exponent after e, E, d or D;
// nothing else, and no value beyond the range of a double.
std::optional<double> read_decimal(std::string_view text, int power = 0);

// The double nearest to the shortest decimal of value times 10^power.
double scaled_decimal(double value, int power);

}  // namespace kerbonix
