// The insolation received while the Sun moves between two true longitudes: the energy,
// the time it takes and the mean over that time.
#pragma once

#include "astro/orbit.h"

namespace kerbonix {

struct IntervalInsolation {
  double energy_GJ_m2;  // for so in W/m2
  double mean;          // energy over duration, in the unit of so
  double days;
};

// From true longitude from_deg to to_deg (degrees; to_deg may pass 360, and the values
// count negative when it lies below from_deg). Latitude in radians. NaN beyond the poles,
// for so < 0 or for an orbit that is not one; the mean is NaN for an empty interval.
IntervalInsolation insolation_between_true_longitudes(const Orbit& orbit, double from_deg, double to_deg,
                                                      double latitude_rad, double so);

}  // namespace kerbonix
