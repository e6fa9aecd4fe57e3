// The orbit and solar constant that the tests of the rows compute with.
#pragma once

#include "astro/orbit.h"

namespace kerbonix::testing {

inline constexpr double so = 1365.0;
// The bundled tables' orbit of 1950.
inline constexpr Orbit orbit_of_1950{-0.0030891143771768176, 0.016436158530627663, 0.409214631315809,
                                     0.024342042431897044};

}  // namespace kerbonix::testing
