// The angle constants of the insolation formulas, held as the exact doubles that
// every computation of the program uses.
#pragma once

namespace kerbonix {

inline constexpr double pi = 3.141592653589793;
inline constexpr double half_pi = 1.5707963267948966;

}  // namespace kerbonix
