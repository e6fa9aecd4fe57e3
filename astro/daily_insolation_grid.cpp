// The terms of the days of a grid, on the orbit of its date.
#include "astro/daily_insolation_grid.h"

#include "astro/orbital_longitudes.h"

namespace kerbonix {

void days_at_true_longitudes(const OrbitTerms& orbit, std::span<const double> degrees, DayTerms* out) {
  for (double longitude : degrees) *out++ = day_terms(true_longitude_radians(longitude), orbit);
}

void days_at_mean_longitudes(const OrbitTerms& orbit, std::span<const double> degrees, DayTerms* out) {
  const SunOrbit& sun = orbit.sun;
  const double equinox_mean = equinox_mean_longitude(sun.eccentricity, sun.perihelion_longitude);
  for (double longitude : degrees) {
    *out++ =
        day_terms(true_longitude_at_mean(longitude, sun.eccentricity, sun.perihelion_longitude, equinox_mean), orbit);
  }
}

}  // namespace kerbonix
