// The insolation received while the Sun moves between two true longitudes: the energy,
// the time it takes and the mean over that time.
#pragma once

#include "astro/orbit.h"
#include "astro/year_integrals.h"

namespace kerbonix {

struct IntervalInsolation {
  double energy_GJ_m2;  // for so in W/m2
  double mean;          // energy over duration, in the unit of so
  double days;
};

// While the Sun moves forward from true longitude from_deg to to_deg (degrees, any
// finite values): to_deg may lie whole turns beyond from_deg, each of them a year's
// energy and a year's days; below from_deg, the Sun goes on to the next longitude of
// to_deg past it (300 to 60 is 300 to 420). The same longitude twice is no time and no
// energy, and its mean is the daily insolation there. Latitude in radians. NaN beyond the
// poles, for so < 0 or for an orbit that is not one. The first form takes what the
// latitudes of a date share from the year's integrals.
IntervalInsolation insolation_between_true_longitudes(YearIntegrals& year, double from_deg, double to_deg,
                                                      double latitude_rad);
IntervalInsolation insolation_between_true_longitudes(const Orbit& orbit, double from_deg, double to_deg,
                                                      double latitude_rad, double so);

}  // namespace kerbonix
