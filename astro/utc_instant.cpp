// The fixed-width fields of the ISO form read digit by digit; the days from the civil
// date counted in eras of 400 Gregorian years of 146097 days each.
#include "astro/utc_instant.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace kerbonix {

namespace {

// The number held by text[from, from + count) when all of it is digits.
std::optional<int> digits_at(std::string_view text, std::size_t from, std::size_t count) {
  // A field past the end comes back empty, so read_utc_instant can ask for its fields before it
  // knows the length.
  if (from + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, as it indexes the table.
int month_days(int year, int month) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap_year(year) ? 29 : days[month - 1];
}

// Days from 1970-01-01 to the civil date: years counted from 1 March, so that the leap
// day ends the year.
constexpr std::int64_t days_from_civil(int year, int month, int day) {
  const std::int64_t y = month <= 2 ? year - 1 : year;
  // Division truncates towards zero, so 399 is taken off a negative year to round down: y = -1
  // gives era -1 and year_of_era 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t year_of_era = y - era * 400;
  // Five months from March hold 153 days, which yields the month starts: for May, (153 * 2 + 2) /
  // 5 = 61, March's 31 days and April's 30.
  const std::int64_t day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // 719468 is the number of days from 1 March of year 0 to 1970-01-01.
  return era * 146097 + day_of_era - 719468;
}

// Days from 1970-01-01 to 2000-01-01.
constexpr std::int64_t days_to_2000 = days_from_civil(2000, 1, 1);

// Days from 2000-01-01 to the instant's civil date.
std::int64_t civil_days_since_2000(const UtcInstant& instant) {
  return days_from_civil(instant.year, instant.month, instant.day) - days_to_2000;
}

// The civil date of a count of days from 1970-01-01: the inverse of days_from_civil.
void civil_from_days(std::int64_t days, UtcInstant& instant) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t day_of_era = days - era * 146097;
  // Leap days are taken out before dividing by 365. The last term matters on the era's final day,
  // 146096: it gives 145999 / 365 = 399, where 146000 would give year 400.
  const std::int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Inverts the month starts above: day 61 gives 307 / 153 = 2, which is May, and then day 1.
  const std::int64_t month_from_march = (5 * day_of_year + 2) / 153;
  instant.day = static_cast<int>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
  instant.month = static_cast<int>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
  // January and February close a year counted from March, so they belong to the next civil year.
  instant.year = static_cast<int>(year_of_era + era * 400 + (instant.month <= 2 ? 1 : 0));
}

// The digits of value, at least `width` of them.
void append_digits(std::string& text, int value, std::size_t width) {
  const std::string digits = std::to_string(value);
  text.append(digits.size() < width ? width - digits.size() : 0, '0');
  text += digits;
}

// ":ss" and an optional fraction, from text[from] to the end of the seconds.
std::optional<double> seconds_at(std::string_view text, std::size_t& from) {
  // Seconds may be left out: from then stays where it is, and the caller looks for its 'Z' there.
  if (from >= text.size() || text[from] != ':') return 0.0;
  const std::optional<int> whole = digits_at(text, from + 1, 2);
  if (!whole) return std::nullopt;
  from += 3;
  double second = *whole;
  if (from < text.size() && text[from] == '.') {
    double scale = 0.1;
    std::size_t digit = from + 1;
    for (; digit < text.size() && text[digit] >= '0' && text[digit] <= '9'; ++digit, scale /= 10) {
      second += (text[digit] - '0') * scale;
    }
    // A point needs at least one digit after it.
    if (digit == from + 1) return std::nullopt;
    from = digit;
  }
  return second;
}

// The number before `designator` in text[from...], whole or with a decimal fraction;
// nothing where text does not go on with digits and the designator.
std::optional<double> number_before(std::string_view text, std::size_t& from, char designator) {
  std::size_t end = from;
  while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) ++end;
  if (end == from || end >= text.size() || text[end] != designator) return std::nullopt;
  double value = 0;
  const auto [rest, error] = std::from_chars(text.data() + from, text.data() + end, value);
  // The whole run must be one number, so "1.2.3" is refused. As from moves only on success, the
  // next designator can be tried at the same place.
  if (error != std::errc() || rest != text.data() + end) return std::nullopt;
  from = end + 1;
  return value;
}

}  // namespace

std::optional<double> read_utc_duration(std::string_view text) {
  if (text.size() < 3 || text[0] != 'P') return std::nullopt;
  std::size_t at = 1;
  double seconds = 0;
  bool any = false;
  // Without a day count, at stays on the character after 'P', which must then be 'T'.
  if (const std::optional<double> days = number_before(text, at, 'D')) {
    seconds += *days * 86400;
    any = true;
  }
  if (at < text.size()) {
    if (text[at] != 'T' || at + 1 == text.size()) return std::nullopt;
    ++at;
    constexpr std::pair<char, double> parts[] = {{'H', 3600}, {'M', 60}, {'S', 1}};
    // One pass in the order H, M, S, so each part comes at most once and in that order. "P1DT12H"
    // gives 86400 + 43200 = 129600, while "PT30M2H" leaves "2H" unread and is refused below.
    for (const auto& [designator, unit] : parts) {
      if (const std::optional<double> count = number_before(text, at, designator)) {
        seconds += *count * unit;
        any = true;
      }
    }
    if (at != text.size()) return std::nullopt;
  }
  // A duration of zero is refused, as is one that overflows to infinity.
  if (!any || !(seconds > 0) || !std::isfinite(seconds)) return std::nullopt;
  return seconds;
}

std::optional<UtcInstant> read_utc_instant(std::string_view text) {
  UtcInstant instant;
  const std::optional<int> year = digits_at(text, 0, 4);
  const std::optional<int> month = digits_at(text, 5, 2);
  const std::optional<int> day = digits_at(text, 8, 2);
  // The fields are tested first: a day that was read proves ten characters, so text[4] and text[7]
  // exist.
  if (!year || !month || !day || text[4] != '-' || text[7] != '-') return std::nullopt;
  // The month's range is tested before month_days uses it as an index.
  if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > month_days(*year, *month)) return std::nullopt;
  instant.year = *year;
  instant.month = *month;
  instant.day = *day;
  // A date alone is complete and leaves the time of day at the defaults of UtcInstant.
  if (text.size() == 10) return instant;
  const std::optional<int> hour = digits_at(text, 11, 2);
  const std::optional<int> minute = digits_at(text, 14, 2);
  if (text[10] != 'T' || !hour || !minute || text[13] != ':' || *hour > 23 || *minute > 59) return std::nullopt;
  std::size_t end = 16;
  const std::optional<double> second = seconds_at(text, end);
  // A second of 60 is refused, so leap seconds cannot be read. The length test comes before
  // text[end] and makes 'Z' the last character.
  if (!second || !(*second < 60) || end + 1 != text.size() || text[end] != 'Z') return std::nullopt;
  instant.hour = *hour;
  instant.minute = *minute;
  instant.second = *second;
  return instant;
}

double utc_hours(const UtcInstant& instant) { return instant.hour + (instant.minute + instant.second / 60) / 60; }

double seconds_since_2000(const UtcInstant& instant) {
  const std::int64_t days = civil_days_since_2000(instant);
  // Whole seconds are summed as integers, and the fraction is added last, so that only this final
  // sum rounds.
  return static_cast<double>(days * 86400 + instant.hour * 3600 + instant.minute * 60) + instant.second;
}

UtcInstant utc_instant_after_2000(double seconds) {
  UtcInstant instant;
  const double first = static_cast<double>(days_from_civil(1, 1, 1) - days_to_2000) * 86400;
  const double last = static_cast<double>(days_from_civil(10000, 1, 1) - days_to_2000) * 86400;
  // Accepts the years 1 to 9999, which fit the four-digit field. Anything else, NaN included, is
  // marked by a NaN second, which callers have to test for.
  if (!(seconds >= first && seconds < last)) {
    instant.second = std::numeric_limits<double>::quiet_NaN();
    return instant;
  }
  // Rounding down keeps the time of day non-negative before 2000: -1 second gives day -1 and 86399
  // seconds, which is 1999-12-31 at 23:59:59.
  const double days = std::floor(seconds / 86400);
  civil_from_days(static_cast<std::int64_t>(days) + days_to_2000, instant);
  const double of_day = seconds - days * 86400;
  instant.hour = static_cast<int>(std::floor(of_day / 3600));
  instant.minute = static_cast<int>(std::floor((of_day - instant.hour * 3600) / 60));
  instant.second = of_day - instant.hour * 3600 - instant.minute * 60;
  return instant;
}

std::string utc_instant_text(const UtcInstant& instant) {
  std::string text;
  append_digits(text, instant.year, 4);
  text += '-';
  append_digits(text, instant.month, 2);
  text += '-';
  append_digits(text, instant.day, 2);
  text += 'T';
  append_digits(text, instant.hour, 2);
  text += ':';
  append_digits(text, instant.minute, 2);
  text += ':';
  char digits[32];
  // Without a precision, to_chars writes the shortest digits that read back as the same double, so
  // 5.25 becomes "05.25" with the zero added below.
  const char* end = std::to_chars(digits, digits + sizeof digits, instant.second).ptr;
  if (instant.second < 10) text += '0';
  text.append(digits, static_cast<std::size_t>(end - digits));
  return text + 'Z';
}

// Days with the time of day as a fraction: noon on 2000-01-01 gives 0.5, and earlier dates give
// negative values.
double days_since_2000(const UtcInstant& instant) {
  const std::int64_t days = civil_days_since_2000(instant);
  return static_cast<double>(days) + utc_hours(instant) / 24;
}

}  // namespace kerbonix
