// Monthly mean insolation: the daily insolation averaged over 30 degrees of mean
// longitude, placed relative to the vernal equinox.
#pragma once

#include <cstdint>

#include "astro/orbit.h"
#include "astro/romberg.h"

namespace kerbonix {

// Month 4 begins at the vernal equinox; any month number is accepted, m + 12 being
// month m a year later. Latitude in radians; the value in the unit of so, with the
// outcome of its integration.
Integral monthly_mean_insolation(const Orbit& orbit, std::int32_t month, double latitude_rad, double so);

}  // namespace kerbonix
