// The calendars that climate models and data are dated by: a year of fixed months,
// the March equinox pinned to a calendar time, and the calendar year stretched onto
// the orbit's year.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kerbonix {

enum class CalendarKind {
  noleap,    // 365 days, the months of a common year
  day360,    // 360 days, twelve months of 30
  tropical,  // the orbit's year, the months of noleap scaled to it
};

inline constexpr int calendar_months = 12;

// Calendar time counts days from 1 January 00:00 of the calendar; calendar day D is
// the interval from D - 1 to D.
struct Calendar {
  CalendarKind kind = CalendarKind::noleap;
  double year_length = 365;      // Y, calendar days
  double orbit_year = 365.2422;  // T, days of the orbit's year
  double equinox = 79.5;         // the calendar time of the March equinox
  // The calendar time at the start of each month, and the year's length last.
  std::array<double, calendar_months + 1> month_starts{};
};

// The name a command line or a file gives the calendar ("noleap", "360_day",
// "tropical"), and the calendar of a name.
std::string_view calendar_name(CalendarKind kind);
std::optional<CalendarKind> calendar_named(std::string_view name);

// 21 March at noon of the calendar: 79.5, or 80.5 in the 360-day calendar.
double default_equinox(CalendarKind kind);

// The calendar for an orbit's year of orbit_year days, with its equinox at the
// calendar time equinox (default_equinox when none is given).
Calendar make_calendar(CalendarKind kind, double orbit_year, std::optional<double> equinox = std::nullopt);

// Whether the calendar time lies in the year, [0, Y).
bool within_calendar_year(const Calendar& calendar, double time);

// The number of calendar days that begin within the year: ceil(Y).
int calendar_days(const Calendar& calendar);

// The calendar time at which day `day` ends: `day`, or Y for a last day that the year
// ends within (the tropical year's 366th), and the time at the middle of the day.
double calendar_day_end(const Calendar& calendar, int day);
double calendar_day_middle(const Calendar& calendar, int day);

}  // namespace kerbonix
