// The insolation of the days whose daily insolation reaches a threshold: the summer
// energy of that threshold, and how long those days last.
#pragma once

#include "astro/orbit.h"
#include "astro/year_integrals.h"

namespace kerbonix {

struct ThresholdInsolation {
  double energy_GJ_m2;  // for so in W/m2
  double days;
};

// The days of the year with daily insolation at least level (in the unit of so), at a
// latitude in radians. NaN beyond the poles, for so < 0, a NaN level or an orbit that
// is not one.
ThresholdInsolation insolation_at_or_above(YearIntegrals& year, double level, double latitude_rad);
ThresholdInsolation insolation_at_or_above(const Orbit& orbit, double level, double latitude_rad, double so);

}  // namespace kerbonix
