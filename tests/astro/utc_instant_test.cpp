// UTC instants: the ISO forms read and refused, and the days from 2000-01-01 across
// the Gregorian leap years (the day counts from a civil-date library).
#include "astro/utc_instant.h"

#include <gtest/gtest.h>

namespace kerbonix {
namespace {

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
    ASSERT_TRUE(read);
    EXPECT_EQ(read->year, c.instant.year);
    EXPECT_EQ(read->month, c.instant.month);
    EXPECT_EQ(read->day, c.instant.day);
    EXPECT_EQ(read->hour, c.instant.hour);
    EXPECT_EQ(read->minute, c.instant.minute);
    EXPECT_EQ(read->second, c.instant.second);
  }
}

TEST(UtcInstant, FormsRefused) {
  for (const char* text :
       {"", "2025-06-21T12:00:00", "2025-06-21 12:00:00Z", "2025-6-21T12:00:00Z", "2023-02-29T00:00:00Z", "1900-02-29",
        "2025-04-31", "2025-13-01", "0000-01-01", "2025-06-21T24:00:00Z", "2025-06-21T12:60:00Z",
        "2025-06-21T12:00:60Z", "2025-06-21T12:00:00.Z", "2025-06-21T12:00:00Zx", "+2025-06-21", "2025-06-21T12Z"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(read_utc_instant(text));
  }
}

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
  }
  EXPECT_NEAR(utc_hours({2025, 1, 1, 7, 35, 30.0}), 7 + 35.5 / 60, 1e-14);
}

}  // namespace
}  // namespace kerbonix
