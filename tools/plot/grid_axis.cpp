// One table of names per axis; longitudes are marked by month every 30 degrees from the
// March equinox at 0.
#include "plot/grid_axis.h"

#include <array>
#include <iterator>
#include <cmath>

#include "astro/utc_instant.h"
#include "plot/latitude_text.h"

namespace kerbonix::plot {
namespace {

// Names the axes, phrases their values, and places and labels their ticks. The table is indexed by
// the enumerator's value, so its rows must stay in enumeration order. axis_scale chooses the step
// and the ticks; tick_text then needs that same scale, because a UTC label shows more or less of
// the instant depending on the step. Longitudes, months and wide latitudes get fixed steps, UTC
// spans of a minute or more get clock or calendar steps, and the rest go to nice_scale.
struct AxisNames {
  GridAxis kind;
  std::string_view short_name;
  const char* title;
};

constexpr AxisNames axis_names[] = {
    {GridAxis::time, "date", "Time (thousands of years)"},
    {GridAxis::latitude, "latitude", "Latitude"},
    {GridAxis::true_longitude, "true_longitude", "True longitude (°; 0° at the March equinox)"},
    {GridAxis::mean_longitude, "mean_longitude", "Mean longitude (°; 0° at the March equinox)"},
    {GridAxis::month, "month", "Month (month 4 begins at the March equinox)"},
    {GridAxis::calendar_day, "day", "Calendar day"},
    {GridAxis::calendar_month, "calendar_month", "Calendar month"},
    {GridAxis::angular_month, "angular_month", "Angular month"},
    {GridAxis::hour, "local_solar_time", "Local solar time (hours; 12 at noon)"},
    {GridAxis::utc_time, "time_utc", "Time (UTC)"},
    {GridAxis::east_longitude, "east_longitude", "Longitude (° east)"},
    {GridAxis::level, "level", "Threshold (W/m²)"},
    {GridAxis::from_longitude, "from_true_longitude", "From true longitude (°)"},
    {GridAxis::to_longitude, "to_true_longitude", "To true longitude (°)"},
};
// names_of does no search and no range check, so it relies on this assertion: a new axis needs a
// row here at the place of its enumerator, or the build stops.
static_assert(std::size(axis_names) == std::size(grid_axes) && rows_in_enumeration_order(axis_names, &AxisNames::kind));

const AxisNames& names_of(GridAxis kind) { return axis_names[static_cast<int>(kind)]; }

bool is_longitude(GridAxis kind) { return kind == GridAxis::true_longitude || kind == GridAxis::mean_longitude; }

bool is_month(GridAxis kind) {
  return kind == GridAxis::month || kind == GridAxis::calendar_month || kind == GridAxis::angular_month;
}

constexpr std::array<const char*, 12> months_from_march = {"Mar", "Apr", "May", "Jun", "Jul", "Aug",
                                                           "Sep", "Oct", "Nov", "Dec", "Jan", "Feb"};

constexpr double minute = 60;
constexpr double hour = 3600;
constexpr double day = 86400;
// Being the least length, it makes span / month come out high rather than low, so the step chosen
// from it does not give more intervals than asked for.
constexpr double month = 30 * day;  // a step of whole months, by its least length
constexpr double year = 365 * day;

// Instants of UTC: ticks at round minutes, hours or days, or at the first of months or
// years, the first step of these that gives at most target_ticks intervals.
AxisScale utc_scale(double low, double high, int target_ticks) {
  constexpr double clock_steps[] = {minute,   5 * minute, 15 * minute, 30 * minute, hour,    3 * hour,
                                    6 * hour, 12 * hour,  day,         2 * day,     7 * day, 14 * day};
  const double span = high - low;
  // Steps are tried from short to long. With a span of 6 hours and a target of 6, 30 minutes would
  // give 12 intervals and is passed over, and one hour gives 6 and is taken.
  for (double step : clock_steps) {
    if (span / step > target_ticks) continue;
    AxisScale scale{low, high, step, {}, 0};
    // Ticks are whole multiples of the step counted from the start of 2000, not from low, so they
    // fall on round clock times wherever the axis begins.
    for (double multiple = std::ceil(low / step); multiple * step <= high; multiple += 1) {
      scale.ticks.push_back(multiple * step);
    }
    return scale;
  }
  // Months of 1, 2, 3 or 6, then years of 1, 2, 5, 10 ...: counted on the calendar.
  const UtcInstant first = utc_instant_after_2000(low);
  int months = 1;
  // If even 1200 months gives too many intervals, the loop ends with that step, and the target is
  // exceeded.
  for (int candidate : {1, 2, 3, 6, 12, 24, 60, 120, 240, 600, 1200}) {
    months = candidate;
    if (span / (candidate * month) <= target_ticks) break;
  }
  AxisScale scale{low, high, months * month, {}, 0};
  // The index counts months from year 0 and is rounded up to a multiple of the step, so that ticks
  // fall on the same months each year. For May 2023 and a step of 3, 2023 * 12 + 4 = 24280 becomes
  // 24282, which is July 2023.
  for (int index = (first.year * 12 + first.month - 1 + months - 1) / months * months;; index += months) {
    const double tick = seconds_since_2000({index / 12, index % 12 + 1, 1, 0, 0, 0.0});
    if (tick > high) break;
    // The first index may be the month that holds low, whose first day can lie before the axis
    // begins.
    if (tick >= low) scale.ticks.push_back(tick);
  }
  return scale;
}

// An instant's tick: its year for steps of years, year and month for steps of months,
// month and day for steps of days, else the time of day, the date at midnight.
std::string utc_tick(double value, double step) {
  // The slices below depend on this layout: the year is at 0 to 3, month and day at 5 to 9, hour
  // and minute at 11 to 15.
  const std::string text = utc_instant_text(utc_instant_after_2000(value));  // YYYY-MM-DDThh:mm:ssZ
  if (step >= year) return text.substr(0, 4);
  if (step >= month) return text.substr(0, 7);
  if (step >= day || text.substr(11, 5) == "00:00") return text.substr(5, 5);
  return text.substr(11, 5);
}

}  // namespace

// Three spellings are accepted for each axis: the column and the name of its grid_axis definition,
// and the short name of the table above. The match is exact, case included, and an unknown name
// gives nullopt.
std::optional<GridAxis> grid_axis_named(std::string_view name) {
  for (const AxisNames& names : axis_names) {
    const GridAxisDefinition& file_names = grid_axis(names.kind);
    if (name == file_names.column || name == file_names.name || name == names.short_name) return names.kind;
  }
  return std::nullopt;
}

std::string_view short_name(GridAxis kind) { return names_of(kind).short_name; }

std::string short_names() {
  std::string list;
  for (const AxisNames& names : axis_names) list += (list.empty() ? "" : ", ") + std::string(names.short_name);
  return list;
}

std::string axis_title(GridAxis kind) { return names_of(kind).title; }

std::string value_phrase(GridAxis kind, double value) {
  switch (kind) {
    case GridAxis::time:
      return "date " + shortest_number(value) + " kyr";
    case GridAxis::latitude:
      return latitude_text(value);
    case GridAxis::true_longitude:
      return "true longitude " + shortest_number(value) + "°";
    case GridAxis::mean_longitude:
      return "mean longitude " + shortest_number(value) + "°";
    case GridAxis::month:
      return "month " + shortest_number(value);
    case GridAxis::calendar_day:
      return "day " + shortest_number(value);
    case GridAxis::calendar_month:
      return "calendar month " + shortest_number(value);
    case GridAxis::angular_month:
      return "angular month " + shortest_number(value);
    case GridAxis::hour:
      return shortest_number(value) + " h local solar time";
    case GridAxis::utc_time:
      return utc_instant_text(utc_instant_after_2000(value));
    case GridAxis::east_longitude:
      return "longitude " + shortest_number(value) + "° E";
    case GridAxis::level:
      return "threshold " + shortest_number(value) + " W/m²";
    case GridAxis::from_longitude:
      return "from " + shortest_number(value) + "°";
    case GridAxis::to_longitude:
      return "to " + shortest_number(value) + "°";
  }
  // The switch has a case for each kind in the name table, so only a value outside them gets here.
  return shortest_number(value);
}

std::string interval_phrase(double from, double to) {
  return shortest_number(from) + "° to " + shortest_number(to) + "°";
}

std::string tick_text(GridAxis kind, double value, const AxisScale& scale) {
  const std::string number = tick_label(value, scale);
  if (kind == GridAxis::latitude) {
    // The sign becomes a hemisphere: "-30" turns into "30° S" and "30" into "30° N", while "0"
    // takes neither letter.
    if (number.front() == '-') return number.substr(1) + "° S";
    return number == "0" ? "0°" : number + "° N";
  }
  if (kind == GridAxis::utc_time) return utc_tick(value, scale.step);
  return is_longitude(kind) ? number + "°" : number;
}

AxisScale axis_scale(GridAxis kind, double low, double high, int target_ticks) {
  // A UTC span below one minute is shorter than the smallest clock step, so it falls through to
  // nice_scale.
  if (kind == GridAxis::utc_time && high - low >= minute) return utc_scale(low, high, target_ticks);
  const bool wide_latitudes = kind == GridAxis::latitude && high - low > 90;
  if (!is_longitude(kind) && !is_month(kind) && !wide_latitudes) {
    return nice_scale(low, high, target_ticks, AxisBounds::data);
  }
  // Longitudes step by 30 up to a span of 720 and by 90 beyond it, so 0 to 360 and 0 to 1080 both
  // get 13 ticks. Months step by 1, and latitudes spanning more than 90 step by 30.
  const double step = wide_latitudes || (is_longitude(kind) && high - low <= 720) ? 30.0 : is_month(kind) ? 1.0 : 90.0;
  AxisScale scale{low, high, step, {}, 0};
  // The slack of a billionth of a step keeps a tick at either end of the axis when rounding puts
  // its multiple just outside.
  for (double multiple = std::ceil(low / step - 1e-9); multiple * step <= high + 1e-9 * step; multiple += 1) {
    scale.ticks.push_back(multiple * step);
  }
  return scale;
}

std::string month_mark(GridAxis kind, double value) {
  if (!is_longitude(kind)) return "";
  const double turns = value / 30;
  // Only exact multiples of 30 carry a month; 45 gives 1.5 turns and an empty mark.
  if (turns != std::floor(turns)) return "";
  // The inner fmod keeps the sign of its argument, so 12 is added and the remainder taken again to
  // land in 0 to 11. For -30, turns is -1, which becomes 11 and gives "Feb"; 390 gives 13, then 1,
  // and "Apr".
  const long index = static_cast<long>(std::fmod(std::fmod(turns, 12) + 12, 12));
  return months_from_march[index];
}

}  // namespace kerbonix::plot
