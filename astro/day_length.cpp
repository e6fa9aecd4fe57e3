// Twice the sunset hour angle, in hours, for the declination of the day.
#include "astro/day_length.h"

#include "astro/daily_insolation_terms.h"
#include "astro/orbital_longitudes.h"

namespace kerbonix {

double day_length_hours(const Orbit& orbit, double true_longitude_deg, double latitude_rad) {
  // The length of the day does not depend on the distance to the Sun.
  const OrbitTerms terms = orbit_terms({0.0, 0.0, orbit.obliquity});
  return day_length_hours(day_terms(true_longitude_radians(true_longitude_deg), terms),
                          latitude_terms(latitude_rad, 0.0));
}

}  // namespace kerbonix
