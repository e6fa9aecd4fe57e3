// The settings' values as the rows hold them, the calendar's kind as its number.
#include "quantities/calendar_settings.h"

#include <algorithm>
#include <cmath>

#include "astro/angular_months.h"
#include "decimal/decimal_text.h"

namespace kerbonix {

namespace {

// Bounds in days for the year's length, both included.
constexpr double shortest_year = 300;
constexpr double longest_year = 400;

}  // namespace

// Turns the doubles of the settings into a calendar. The kind is a whole number held as a double,
// and a NaN equinox becomes an empty optional, which leaves the choice of the equinox to
// make_calendar.
Calendar calendar_of(const QuantitySettings& settings) {
  const auto kind = static_cast<CalendarKind>(static_cast<int>(settings[Setting::calendar]));
  const double equinox = settings[Setting::equinox];
  return make_calendar(kind, settings[Setting::year_length],
                       std::isnan(equinox) ? std::nullopt : std::optional<double>(equinox));
}

// The year's length is checked first because the calendar, and with it the test of the equinox, is
// built from it. The first fault found is the one returned.
std::string calendar_settings_fault(const QuantitySettings& settings) {
  const double year = settings[Setting::year_length];
  // Written as a negation so that NaN, for which both comparisons are false, is refused too.
  if (!(year >= shortest_year && year <= longest_year)) {
    return "--year-length: " + shortest_decimal(year) + " days is not a year; give 300 to 400 days";
  }
  const Calendar calendar = calendar_of(settings);
  // Tests the equinox of the calendar and not the setting, which may be NaN for the default.
  if (!within_calendar_year(calendar, calendar.equinox)) {
    return "--equinox: " + shortest_decimal(calendar.equinox) + " lies outside the " +
           std::string(calendar_name(calendar.kind)) + " year; give 0 to below " +
           shortest_decimal(calendar.year_length) + " days";
  }
  return "";
}

std::string calendar_place_fault(GridAxis axis, double value, const Calendar& calendar) {
  // The last day is included: in a year of 360 days, 360 passes and 361 is refused. NaN is refused
  // here and in the tests below.
  if (axis == GridAxis::calendar_day && !(value >= 1 && value <= calendar_days(calendar))) {
    return "--day: day " + shortest_decimal(value) + " lies outside the " + std::string(calendar_name(calendar.kind)) +
           " year of days 1 to " + std::to_string(calendar_days(calendar));
  }
  if ((axis == GridAxis::calendar_month || axis == GridAxis::angular_month) && !(value >= 1 && value <= 12)) {
    return "--month: month " + shortest_decimal(value) + " is not a month of the year; give 1 to 12";
  }
  // Both ends are allowed, although 0 and 24 are the same midnight on the clock.
  if (axis == GridAxis::hour && !(value >= 0 && value <= 24)) {
    return "--hour: " + shortest_decimal(value) + " is not a local solar time; give 0 to 24 hours";
  }
  return "";
}

bool takes_calendar(const QuantityRow& row) {
  return std::find(row.settings.begin(), row.settings.end(), Setting::calendar) != row.settings.end();
}

std::vector<GridAttribute> calendar_attributes(const QuantityRow& row, const QuantitySettings& settings) {
  std::vector<GridAttribute> attributes;
  // calendar_effect has the calendar months as its axis but subtracts the mean over angular
  // months, so it gets both groups of attributes.
  const bool angular_months = std::find(row.axes.begin(), row.axes.end(), GridAxis::angular_month) != row.axes.end() ||
                              row.quantity == Quantity::calendar_effect;
  if (angular_months) {
    attributes.push_back(
        {"angular_month_starts_deg", "", {angular_month_starts_deg.begin(), angular_month_starts_deg.end()}});
  }
  if (!takes_calendar(row)) return attributes;
  const Calendar calendar = calendar_of(settings);
  const std::string name(calendar_name(calendar.kind));
  // The tropical calendar is described by calendar_name alone.
  if (calendar.kind != CalendarKind::tropical) attributes.push_back({"calendar", name, {}});
  attributes.push_back({"calendar_name", name, {}});
  attributes.push_back({"calendar_year_days", "", {calendar.year_length}});
  attributes.push_back({"orbit_year_days", "", {calendar.orbit_year}});
  attributes.push_back({"march_equinox_calendar_time_days", "", {calendar.equinox}});
  attributes.push_back(
      {"calendar_month_starts_days", "", {calendar.month_starts.begin(), calendar.month_starts.end()}});
  return attributes;
}

}  // namespace kerbonix
