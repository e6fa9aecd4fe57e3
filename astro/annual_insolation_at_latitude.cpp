// The energy of one turn of true longitude, divided by the seconds of the year.
#include "astro/annual_insolation_at_latitude.h"

#include <limits>

#include "astro/orbital_time.h"

namespace kerbonix {

double annual_mean_insolation_at_latitude(YearIntegrals& year, double latitude_rad) {
  if (!year.defined_at(latitude_rad)) return std::numeric_limits<double>::quiet_NaN();
  return year.year_energy(year_place(latitude_rad)) / (year_days * day_seconds);
}

double annual_mean_insolation_at_latitude(const Orbit& orbit, double latitude_rad, double so) {
  YearIntegrals year(sun_orbit(orbit), so);
  return annual_mean_insolation_at_latitude(year, latitude_rad);
}

}  // namespace kerbonix
