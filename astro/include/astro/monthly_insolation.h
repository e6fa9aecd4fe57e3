// Monthly mean insolation: the daily insolation averaged over 30 degrees of mean
// longitude, placed relative to the vernal equinox.
#pragma once

#include <cstdint>

#include "astro/orbit.h"
#include "astro/romberg.h"

namespace kerbonix {

// A monthly mean and the outcome of its integration. A month that lies wholly in polar
// night is exactly 0 and does not converge, as its integral of zeros never does; where a
// bound proves it so, the mean is given without the evaluations, with the same outcome.
struct MonthlyMean : Integral {
  bool polar_night = false;  // the month was proven wholly in polar night
};

// The interval of mean longitude that a month integrates, in radians.
struct MonthInterval {
  double start;
  double end;
};
MonthInterval month_interval(const SunOrbit& sun, std::int32_t month);

// Month 4 begins at the vernal equinox; any month number is accepted, m + 12 being
// month m a year later. Latitude in radians; the value in the unit of so.
MonthlyMean monthly_mean_insolation(const Orbit& orbit, std::int32_t month, double latitude_rad, double so);

// The same mean, always integrated: what a month proven in polar night would have given.
MonthlyMean integrated_monthly_mean_insolation(const Orbit& orbit, std::int32_t month, double latitude_rad, double so);

}  // namespace kerbonix
