// Twice the sunset hour angle, in hours, for the declination of the day.
#include "astro/day_length.h"

#include <cmath>
#include <limits>

#include "astro/angle_constants.h"
#include "astro/daylight.h"

namespace kerbonix {

double day_length_hours(const Orbit& orbit, double true_longitude_deg, double latitude_rad) {
  const double declination = solar_declination(true_longitude_deg * pi / 180, std::sin(orbit.obliquity));
  switch (daylight_at(declination, latitude_rad)) {
    case Daylight::rise_and_set:
      return 24 * std::acos(-(std::tan(latitude_rad) * std::tan(declination))) / pi;
    case Daylight::polar_day:
      return 24.0;
    case Daylight::polar_night:
      return 0.0;
    case Daylight::undefined:
      break;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace kerbonix
