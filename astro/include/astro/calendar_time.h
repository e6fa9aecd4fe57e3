// Calendar time and the orbit: the Sun's true longitude at a calendar time, the
// calendar time at which it reaches a longitude, and the calendar day of that time.
#pragma once

#include "astro/calendar.h"
#include "astro/orbit.h"

namespace kerbonix {

// The orbit's days since the March equinox at calendar time `time`: the calendar year
// stretched onto the orbit's year, (time - equinox) T / Y.
double orbit_days_since_equinox(const Calendar& calendar, double time);

// The true longitude at calendar time `time`, in radians from the vernal equinox, not
// reduced: it grows by 2 pi over each calendar year, and is 0 at the equinox.
double true_longitude_at_calendar_time(const Calendar& calendar, const SunOrbit& sun, double time);

// When the Sun reaches true longitude lambda (radians, any turn): the calendar time in
// [0, Y) and the calendar day it falls in, floor(time) + 1.
struct CalendarDate {
  double time;
  int day;
};
CalendarDate calendar_date_at_true_longitude(const Calendar& calendar, const SunOrbit& sun, double lambda);

}  // namespace kerbonix
