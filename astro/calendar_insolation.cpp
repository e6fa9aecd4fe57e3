// The span's energy as a share of the year's, over the span's share of the calendar
// year: the year's length T cancels, and the means weighted by their spans add up to
// the annual mean.
#include "astro/calendar_insolation.h"

#include <limits>

#include "astro/calendar_time.h"
#include "astro/orbital_time.h"
#include "astro/year_integrals.h"

namespace kerbonix {

double mean_insolation_between_calendar_times(const Calendar& calendar, const Orbit& orbit, double from, double to,
                                              double latitude_rad, double so) {
  YearIntegrals year(sun_orbit(orbit), so);
  if (!year.defined_at(latitude_rad)) return std::numeric_limits<double>::quiet_NaN();
  const double lambda1 = true_longitude_at_calendar_time(calendar, year.sun(), from);
  const double lambda2 = true_longitude_at_calendar_time(calendar, year.sun(), to);
  const double energy = year.energy_between(lambda1, lambda2, year_place(latitude_rad));
  return energy / (year_days * day_seconds) * calendar.year_length / (to - from);
}

double calendar_day_insolation(const Calendar& calendar, const Orbit& orbit, int day, double latitude_rad, double so) {
  if (day < 1 || day > calendar_days(calendar)) return std::numeric_limits<double>::quiet_NaN();
  return mean_insolation_between_calendar_times(calendar, orbit, day - 1, calendar_day_end(calendar, day), latitude_rad,
                                                so);
}

double calendar_month_insolation(const Calendar& calendar, const Orbit& orbit, int month, double latitude_rad,
                                 double so) {
  if (month < 1 || month > calendar_months) return std::numeric_limits<double>::quiet_NaN();
  return mean_insolation_between_calendar_times(calendar, orbit, calendar.month_starts[month - 1],
                                                calendar.month_starts[month], latitude_rad, so);
}

}  // namespace kerbonix
