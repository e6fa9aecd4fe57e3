// The orbit, solar constant and settings that the tests of the rows compute with.
#pragma once

#include "astro/orbit.h"
#include "quantities/settings.h"

namespace kerbonix::testing {

inline constexpr double so = 1365.0;
// The bundled tables' orbit of 1950.
inline constexpr Orbit orbit_of_1950{-0.0030891143771768176, 0.016436158530627663, 0.409214631315809,
                                     0.024342042431897044};

// The settings every row may need: the interval, a threshold of 300 W/m2, and the
// noleap calendar of the default year and equinox.
inline QuantitySettings settings_of_the_rows(double from_longitude, double to_longitude) {
  QuantitySettings settings;
  settings[Setting::from_longitude] = from_longitude;
  settings[Setting::to_longitude] = to_longitude;
  settings[Setting::level] = 300.0;
  settings[Setting::year_length] = 365.2422;
  settings[Setting::equinox] = 79.5;
  return settings;
}

}  // namespace kerbonix::testing
