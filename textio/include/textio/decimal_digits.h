// The decimal digits of a double: its first 17 significant digits of the exact
// decimal expansion (later digits count as 0), and half-up rounding on them.
#pragma once

#include <array>

namespace kerbonix {

// A finite value as 0.d1 d2 ... d17 x 10^exponent, digits as 0..9.
// A zero or subnormal value has all digits 0 and exponent 0.
struct DecimalDigits {
  std::array<unsigned char, 17> digit{};
  int exponent = 0;
  bool negative = false;
  bool zero = true;
};

// The first 17 significant digits of |value|, truncated (not rounded). Finite values only.
DecimalDigits decimal_digits(double value);

// The digits rounded half-up to their first `significant` digits; the later ones become 0.
// A first dropped digit of 5 or more rounds up, and an all-nines carry gives a leading 1
// and raises the exponent. With no digit kept (significant <= 0) the result is zero, or
// the next power of ten when significant is 0 and the first digit is 5 or more.
DecimalDigits round_half_up(const DecimalDigits& digits, int significant);

}  // namespace kerbonix
