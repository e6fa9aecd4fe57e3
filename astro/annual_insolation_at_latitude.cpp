// The energy of one turn of true longitude, divided by the seconds of the year.
#include "astro/annual_insolation_at_latitude.h"

#include <limits>

#include "astro/angle_constants.h"
#include "astro/insolation_energy.h"
#include "astro/orbital_time.h"

namespace kerbonix {

double annual_mean_insolation_at_latitude(const Orbit& orbit, double latitude_rad, double so) {
  const SunOrbit sun = sun_orbit(orbit);
  if (!year_integrals_defined(sun, latitude_rad, so)) return std::numeric_limits<double>::quiet_NaN();
  return insolation_energy_between(0.0, 2 * pi, sun, latitude_rad, so) / (year_days * day_seconds);
}

}  // namespace kerbonix
