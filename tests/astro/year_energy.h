// The year's energy at a latitude, in GJ/m2, as the tests of the season quantities
// compare their parts with it.
#pragma once

#include "astro/annual_insolation_at_latitude.h"
#include "astro/orbit.h"
#include "astro/orbital_time.h"

namespace kerbonix::testing {

inline constexpr double so = 1365.0;
inline constexpr double gj_per_so_day = day_seconds / 1e9;  // so times one day, in GJ/m2 for so in W/m2

inline double annual_energy(const Orbit& orbit, double latitude) {
  return annual_mean_insolation_at_latitude(orbit, latitude, so) * year_days * gj_per_so_day;
}

}  // namespace kerbonix::testing
