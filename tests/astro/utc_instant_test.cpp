// UTC instants: the ISO forms read and refused, the days and seconds from 2000-01-01
// across the Gregorian leap years (the day counts from a civil-date library) and back,
// and the text of an instant.
#include "astro/utc_instant.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kerbonix {
namespace {

// Seconds left out read as 0, and a date alone reads as its midnight.
TEST(UtcInstant, FormsRead) {
  const struct {
    const char* text;
    UtcInstant instant;
  } cases[] = {
      {"2025-06-21T12:00:00Z", {2025, 6, 21, 12, 0, 0.0}},
      {"2025-06-21T12:34Z", {2025, 6, 21, 12, 34, 0.0}},
      {"2025-06-21", {2025, 6, 21, 0, 0, 0.0}},
      {"2024-02-29T23:59:59.5Z", {2024, 2, 29, 23, 59, 59.5}},
      {"2000-02-29T00:00:00Z", {2000, 2, 29, 0, 0, 0.0}},
      {"0001-01-01T00:00:00Z", {1, 1, 1, 0, 0, 0.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<UtcInstant> read = read_utc_instant(c.text);
    // A refused text ends the test here, before the empty optional is dereferenced below.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->year, c.instant.year);
    EXPECT_EQ(read->month, c.instant.month);
    EXPECT_EQ(read->day, c.instant.day);
    EXPECT_EQ(read->hour, c.instant.hour);
    EXPECT_EQ(read->minute, c.instant.minute);
    EXPECT_EQ(read->second, c.instant.second);
  }
}

// Each text breaks one rule of the form or the calendar. 1900 is divisible by 100 but not by 400,
// so it has no 29 February, while 2000 has one in the test above; second 60 and hour 24 are
// refused, and so is a time without its Z.
TEST(UtcInstant, FormsRefused) {
  for (const char* text :
       {"", "2025-06-21T12:00:00", "2025-06-21 12:00:00Z", "2025-6-21T12:00:00Z", "2023-02-29T00:00:00Z", "1900-02-29",
        "2025-04-31", "2025-13-01", "0000-01-01", "2025-06-21T24:00:00Z", "2025-06-21T12:60:00Z",
        "2025-06-21T12:00:60Z", "2025-06-21T12:00:00.Z", "2025-06-21T12:00:00Zx", "+2025-06-21", "2025-06-21T12Z"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(read_utc_instant(text));
  }
}

// For 2025-06-21T18:00, 25 years with 7 leap days are 9132 days, 171 more lead to 21 June, and 18
// hours add 0.75: 9303.75. The fractions used here are exact in binary, so the comparisons can be
// exact.
TEST(UtcInstant, DaysSince2000) {
  const struct {
    UtcInstant instant;
    double days;
  } cases[] = {
      {{2000, 1, 1, 0, 0, 0.0}, 0},         {{2000, 1, 1, 12, 0, 0.0}, 0.5},      {{1970, 1, 1, 0, 0, 0.0}, -10957},
      {{1, 1, 1, 0, 0, 0.0}, -730119},      {{2025, 6, 21, 18, 0, 0.0}, 9303.75}, {{2000, 3, 1, 0, 0, 0.0}, 60},
      {{9999, 12, 31, 0, 0, 0.0}, 2921939}, {{2100, 3, 1, 0, 0, 0.0}, 36584},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.instant.year);
    EXPECT_EQ(days_since_2000(c.instant), c.days);
    // Seconds are whole days of 86400 seconds (the counts from the same civil-date library),
    // and back to the instant.
    EXPECT_EQ(seconds_since_2000(c.instant), c.days * 86400);
    // The way back is compared as text, which covers date and time of day at once.
    const UtcInstant back = utc_instant_after_2000(c.days * 86400);
    EXPECT_EQ(utc_instant_text(back), utc_instant_text(c.instant));
  }
  EXPECT_NEAR(utc_hours({2025, 1, 1, 7, 35, 30.0}), 7 + 35.5 / 60, 1e-14);
}

// An M counts as minutes only after the T: PT30M is 1800 seconds, while P1M, a month, is refused
// along with years and weeks. P2DT0.25H is 172800 + 900 seconds. A zero length, a sign, a number
// without its unit and a day after the T are refused as well.
TEST(UtcInstant, DurationsInSeconds) {
  const struct {
    const char* text;
    double seconds;
  } read[] = {{"PT1H", 3600},  {"P1D", 86400},       {"P1DT12H", 129600},  {"PT30M", 1800},
              {"PT0.5S", 0.5}, {"PT1H30M15S", 5415}, {"P2DT0.25H", 173700}};
  for (const auto& c : read) EXPECT_EQ(read_utc_duration(c.text), c.seconds) << c.text;
  for (const char* text : {"", "P", "PT", "P1M", "P1Y", "P1W", "PT0S", "1H", "PT1", "PTH", "P1DT", "PT1H2D", "PT-1H"}) {
    EXPECT_FALSE(read_utc_duration(text)) << text;
  }
}

// Trailing zeros of the seconds are dropped, but the year keeps four digits. The instant in 1999
// lies 0.75 seconds before 2000, so the way back from a negative count must round down to the
// earlier day and not towards zero.
TEST(UtcInstant, TextOfAnInstantAndItsSeconds) {
  const struct {
    UtcInstant instant;
    const char* text;
  } cases[] = {
      {{2025, 6, 21, 2, 42, 0.0}, "2025-06-21T02:42:00Z"},
      {{1999, 12, 31, 23, 59, 59.25}, "1999-12-31T23:59:59.25Z"},
      {{1, 1, 1, 0, 0, 5.5}, "0001-01-01T00:00:05.5Z"},
      {{2024, 2, 29, 12, 0, 0.0}, "2024-02-29T12:00:00Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(utc_instant_text(c.instant), c.text);
    EXPECT_EQ(utc_instant_text(utc_instant_after_2000(seconds_since_2000(c.instant))), c.text);
    EXPECT_EQ(utc_instant_text(*read_utc_instant(c.text)), c.text);
  }
  // 2024-02-29T12:00Z: 8825 days and a half after 2000-01-01.
  EXPECT_EQ(seconds_since_2000({2024, 2, 29, 12, 0, 0.0}), 8825.5 * 86400);
  // Before year 1, after 9999 and NaN: no instant.
  for (double seconds : {-730120.0 * 86400, 2922000.0 * 86400, std::nan("")}) {
    // An instant out of range is marked by a NaN in its second field. The limits are close: year 1
    // begins at day -730119, one day after the first count, and 9999-12-31 is day 2921939.
    EXPECT_TRUE(std::isnan(utc_instant_after_2000(seconds).second)) << seconds;
  }
}

}  // namespace
}  // namespace kerbonix
