// The calendars: their years and months as the calendar conventions define them, the
// equinox of 21 March noon, and their names.
#include "astro/calendar.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kerbonix {
namespace {

double month_length(const Calendar& calendar, int month) {
  return calendar.month_starts[month] - calendar.month_starts[month - 1];
}

TEST(Calendar, MonthsOfEachCalendar) {
  // A common year of the civil calendar; twelve months of 30 days.
  const double common[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const Calendar noleap = make_calendar(CalendarKind::noleap, 365.2422);
  const Calendar day360 = make_calendar(CalendarKind::day360, 365.2422);
  const Calendar tropical = make_calendar(CalendarKind::tropical, 365.2422);
  EXPECT_EQ(noleap.year_length, 365);
  EXPECT_EQ(day360.year_length, 360);
  EXPECT_EQ(tropical.year_length, 365.2422);
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    EXPECT_EQ(month_length(noleap, month), common[month - 1]);
    EXPECT_EQ(month_length(day360, month), 30);
    EXPECT_NEAR(month_length(tropical, month), common[month - 1] * 365.2422 / 365, 1e-12);
  }
  for (const Calendar& calendar : {noleap, day360, tropical}) {
    EXPECT_EQ(calendar.month_starts[0], 0);
    EXPECT_EQ(calendar.month_starts[12], calendar.year_length);
    EXPECT_EQ(calendar.orbit_year, 365.2422);
  }
  EXPECT_EQ(calendar_days(noleap), 365);
  EXPECT_EQ(calendar_days(day360), 360);
  EXPECT_EQ(calendar_days(tropical), 366);  // the last one a quarter of a day long
  // Days end a day after they begin, the last of the tropical year where the year ends.
  EXPECT_EQ(calendar_day_end(noleap, 365), 365);
  EXPECT_EQ(calendar_day_middle(noleap, 1), 0.5);
  EXPECT_EQ(calendar_day_middle(day360, 360), 359.5);
  EXPECT_EQ(calendar_day_end(tropical, 365), 365);
  EXPECT_EQ(calendar_day_end(tropical, 366), 365.2422);
  EXPECT_EQ(calendar_day_middle(tropical, 366), (365 + 365.2422) / 2);
}

TEST(Calendar, EquinoxAtNoonOf21MarchOrAsGiven) {
  // 31 + 28 + 20 days before 21 March, 30 + 30 + 20 in the 360-day calendar.
  EXPECT_EQ(make_calendar(CalendarKind::noleap, 365.2422).equinox, 79.5);
  EXPECT_EQ(make_calendar(CalendarKind::tropical, 365.25).equinox, 79.5);
  EXPECT_EQ(make_calendar(CalendarKind::day360, 365.2422).equinox, 80.5);
  EXPECT_EQ(make_calendar(CalendarKind::day360, 365.2422, 10.25).equinox, 10.25);
  const Calendar noleap = make_calendar(CalendarKind::noleap, 365.2422);
  EXPECT_TRUE(within_calendar_year(noleap, 0));
  EXPECT_TRUE(within_calendar_year(noleap, 364.999));
  EXPECT_FALSE(within_calendar_year(noleap, 365));
  EXPECT_FALSE(within_calendar_year(noleap, -0.001));
}

TEST(Calendar, Names) {
  for (CalendarKind kind : {CalendarKind::noleap, CalendarKind::day360, CalendarKind::tropical}) {
    EXPECT_EQ(calendar_named(calendar_name(kind)), kind);
  }
  EXPECT_EQ(calendar_name(CalendarKind::day360), "360_day");
  EXPECT_EQ(calendar_named("gregorian"), std::nullopt);
  EXPECT_EQ(calendar_named("Noleap"), std::nullopt);
}

}  // namespace
}  // namespace kerbonix
