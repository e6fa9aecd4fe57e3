// The months of each calendar, summed into their starts.
#include "astro/calendar.h"

#include <algorithm>
#include <cmath>

namespace kerbonix {

namespace {

// Lays out the twelve months of three calendars as cumulative start times and answers questions
// about single days from them. make_calendar fills the Calendar that the day functions read, so it
// comes first. Times are days elapsed since the year began, from 0, while day numbers count from
// 1.
constexpr std::array<double, calendar_months> common_year_months = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double common_year = 365;
constexpr double day360_year = 360;
constexpr double day360_month = 30;

}  // namespace

std::string_view calendar_name(CalendarKind kind) {
  switch (kind) {
    case CalendarKind::noleap:
      return "noleap";
    case CalendarKind::day360:
      return "360_day";
    case CalendarKind::tropical:
      return "tropical";
  }
  return "";
}

std::optional<CalendarKind> calendar_named(std::string_view name) {
  for (CalendarKind kind : {CalendarKind::noleap, CalendarKind::day360, CalendarKind::tropical}) {
    if (calendar_name(kind) == name) return kind;
  }
  return std::nullopt;
}

double default_equinox(CalendarKind kind) { return kind == CalendarKind::day360 ? 80.5 : 79.5; }

Calendar make_calendar(CalendarKind kind, double orbit_year, std::optional<double> equinox) {
  Calendar calendar;
  calendar.kind = kind;
  calendar.orbit_year = orbit_year;
  calendar.equinox = equinox.value_or(default_equinox(kind));
  calendar.year_length = kind == CalendarKind::noleap   ? common_year
                         : kind == CalendarKind::day360 ? day360_year
                                                        : orbit_year;
  double start = 0;
  for (int month = 0; month < calendar_months; ++month) {
    calendar.month_starts[month] = start;
    start += kind == CalendarKind::day360 ? day360_month : common_year_months[month];
  }
  // The noleap months are stretched in proportion to the orbit's year: with orbit_year 365.25,
  // March starts at 59 * 365.25 / 365, about 59.04.
  if (kind == CalendarKind::tropical) {
    for (double& month_start : calendar.month_starts) month_start = month_start * orbit_year / common_year;
  }
  // The closing entry takes the year's length itself, not the running sum, so the last month ends
  // exactly with the year.
  calendar.month_starts[calendar_months] = calendar.year_length;
  return calendar;
}

bool within_calendar_year(const Calendar& calendar, double time) { return time >= 0 && time < calendar.year_length; }

// A fractional year ends in a short day: a length of 365.25 gives 366 days, the last running from
// 365 to 365.25 with its middle at 365.125.
int calendar_days(const Calendar& calendar) { return static_cast<int>(std::ceil(calendar.year_length)); }

double calendar_day_end(const Calendar& calendar, int day) { return std::min<double>(day, calendar.year_length); }

double calendar_day_middle(const Calendar& calendar, int day) {
  return (day - 1 + calendar_day_end(calendar, day)) / 2;
}

}  // namespace kerbonix
