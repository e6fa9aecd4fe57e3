// The energy by integration in true longitude, the duration by Kepler's equation.
#include "astro/longitude_interval_insolation.h"

#include <cmath>
#include <limits>

#include "astro/angle_constants.h"
#include "astro/insolation_energy.h"
#include "astro/orbital_time.h"

namespace kerbonix {

IntervalInsolation insolation_between_true_longitudes(const Orbit& orbit, double from_deg, double to_deg,
                                                      double latitude_rad, double so) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const SunOrbit sun = sun_orbit(orbit);
  // A failed check gives NaN in all three fields; when only the integration fails to converge, the
  // days stay finite.
  if (!year_integrals_defined(sun, latitude_rad, so) || !std::isfinite(from_deg) || !std::isfinite(to_deg)) {
    return {nan, nan, nan};
  }
  // Degrees are not reduced to one turn: 350 to 370 spans 20 across the equinox, while 350 to 10
  // runs back 340.
  const double from = from_deg * pi / 180;
  const double to = to_deg * pi / 180;
  const double energy = insolation_energy_between(from, to, sun, latitude_rad, so);
  const double days = days_between_true_longitudes(from, to, sun);
  // Reversed limits change the sign of both energy and days, so the mean keeps its own.
  return {energy / 1e9, energy / (days * day_seconds), days};
}

}  // namespace kerbonix
