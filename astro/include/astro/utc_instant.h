// Instants of Coordinated Universal Time on the Gregorian calendar: their ISO 8601
// text and their count of days from 2000-01-01T00:00:00Z, leap seconds not counted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kerbonix {

struct UtcInstant {
  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to the month's length
  int hour = 0;
  int minute = 0;
  double second = 0;  // 0 to below 60
};

// YYYY-MM-DDThh:mm:ssZ, the seconds optionally with a decimal fraction and the
// seconds or the whole time optional (YYYY-MM-DDThh:mmZ, YYYY-MM-DD); years 0001 to
// 9999 of the proleptic Gregorian calendar. Nothing for any other text or a date the
// calendar does not have.
std::optional<UtcInstant> read_utc_instant(std::string_view text);

// An ISO 8601 duration in days, hours, minutes and seconds, P[nD][T[nH][nM][nS]] (PT1H,
// P1DT12H, PT0.5S), in seconds; nothing for another text, a duration of years, months
// or weeks, or one of no length.
std::optional<double> read_utc_duration(std::string_view text);

// Whole days from 2000-01-01 to the instant's date, and its day fraction after.
double days_since_2000(const UtcInstant& instant);

// The hours of the day, 0 to below 24.
double utc_hours(const UtcInstant& instant);

// Seconds from 2000-01-01T00:00:00Z to the instant: exact for whole seconds.
double seconds_since_2000(const UtcInstant& instant);

// The instant `seconds` after 2000-01-01T00:00:00Z: the inverse of seconds_since_2000
// within years 1 to 9999; outside them, and for a NaN, an instant whose seconds are NaN.
UtcInstant utc_instant_after_2000(double seconds);

// YYYY-MM-DDThh:mm:ssZ, the seconds with the decimals they need (05.25).
std::string utc_instant_text(const UtcInstant& instant);

}  // namespace kerbonix
