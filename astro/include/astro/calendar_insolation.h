// The mean insolation over spans of calendar time, a calendar day or a calendar month:
// the daily insolation integrated in time over the span, divided by its length.
#pragma once

#include "astro/calendar.h"
#include "astro/orbit.h"

namespace kerbonix {

// Over the calendar times from `from` to `to` (from < to, any length), at a latitude
// in radians, in the unit of so. NaN beyond the poles, for so < 0 or an orbit that is
// not one.
double mean_insolation_between_calendar_times(const Calendar& calendar, const Orbit& orbit, double from, double to,
                                              double latitude_rad, double so);

// Over calendar day `day`, from day - 1 to its end (day, or Y for a last day that the
// year ends within); NaN for a day that does not begin within the year (1 to
// calendar_days).
double calendar_day_insolation(const Calendar& calendar, const Orbit& orbit, int day, double latitude_rad, double so);

// Over calendar month `month`, 1 to 12; NaN for another month.
double calendar_month_insolation(const Calendar& calendar, const Orbit& orbit, int month, double latitude_rad,
                                 double so);

}  // namespace kerbonix
