// Annual mean insolation over the whole globe, which depends on the eccentricity alone.
#pragma once

#include "astro/orbit.h"

namespace kerbonix {

// so / (sqrt(1 - e^2) * 4), in the unit of the solar constant so.
double annual_mean_insolation(const Orbit& orbit, double so);

}  // namespace kerbonix
