// Calendar time to the orbit's time since the equinox and on to the true longitude by
// Kepler's equation, and back.
#include "astro/calendar_time.h"

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/orbital_time.h"

namespace kerbonix {

double orbit_days_since_equinox(const Calendar& calendar, double time) {
  return (time - calendar.equinox) * calendar.orbit_year / calendar.year_length;
}

double true_longitude_at_calendar_time(const Calendar& calendar, const SunOrbit& sun, double time) {
  return true_longitude_after_equinox(orbit_days_since_equinox(calendar, time), sun, calendar.orbit_year);
}

CalendarDate calendar_date_at_true_longitude(const Calendar& calendar, const SunOrbit& sun, double lambda) {
  const double turn = std::floor(lambda / (2 * pi)) * (2 * pi);
  const double days = days_between_true_longitudes(0.0, lambda - turn, sun, calendar.orbit_year);
  double time = std::fmod(calendar.equinox + days * calendar.year_length / calendar.orbit_year, calendar.year_length);
  // A longitude a rounding short of its turn gives a time a rounding below 0.
  if (time < 0) time += calendar.year_length;
  if (time >= calendar.year_length) time = 0;
  const double day = std::floor(time) + 1;
  return {time, std::isfinite(day) ? static_cast<int>(day) : 0};
}

}  // namespace kerbonix
