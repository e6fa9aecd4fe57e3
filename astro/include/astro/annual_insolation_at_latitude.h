// The annual mean insolation at one latitude: the year's energy over the year's length.
#pragma once

#include "astro/orbit.h"
#include "astro/year_integrals.h"

namespace kerbonix {

// (1/T) times the integral of the daily insolation over the year, in the unit of so.
// Latitude in radians; NaN beyond the poles, for so < 0 or for an orbit that is not one.
double annual_mean_insolation_at_latitude(YearIntegrals& year, double latitude_rad);
double annual_mean_insolation_at_latitude(const Orbit& orbit, double latitude_rad, double so);

}  // namespace kerbonix
