// The value syntax of list-directed and group input: the text of one value turned
// into a 32-bit integer or a 64-bit real.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kerbonix {

// Optional sign, then digits; a sign alone is 0; a value outside the 32-bit range
// gives -2147483648. False on any other character.
bool parse_integer_value(std::string_view text, std::int32_t& value);

// Optional sign, digits, ".", digits, an exponent with E or D (either case) or with a
// sign alone; reading stops at the first character that does not fit, the rest of the
// text only has to use the accepted characters. I/i gives an infinity, N/n a NaN.
// A value without a digit is 0. False on a character outside the accepted set.
bool parse_real_value(std::string_view text, double& value);

// A plain real at the start of text, [-] digits [. digits] with at least one digit, as
// parse_real_value reads it. Returns the characters taken, or 0 (value unchanged) when
// the text does not start so or the value is beyond the range of a double.
std::size_t read_plain_real(std::string_view text, double& value);

}  // namespace kerbonix
