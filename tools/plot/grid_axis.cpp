// One table of names per axis; longitudes are marked by month every 30 degrees from the
// March equinox at 0.
#include "plot/grid_axis.h"

#include <array>
#include <cmath>

#include "plot/latitude_text.h"

namespace kerbonix::plot {
namespace {

struct AxisNames {
  GridAxisKind kind;
  std::string_view column;
  std::string_view dimension;
  std::string_view short_name;
  const char* title;
};

constexpr std::array<AxisNames, 5> axis_names = {{
    {GridAxisKind::date, "date_kyr", "time", "date", "Time (thousands of years)"},
    {GridAxisKind::latitude, "latitude_deg", "latitude", "latitude", "Latitude"},
    {GridAxisKind::true_longitude, "true_longitude_deg", "true_longitude", "true_longitude",
     "True longitude (°; 0° at the March equinox)"},
    {GridAxisKind::mean_longitude, "mean_longitude_deg", "mean_longitude", "mean_longitude",
     "Mean longitude (°; 0° at the March equinox)"},
    {GridAxisKind::month, "month", "month", "month", "Month (month 4 begins at the March equinox)"},
}};

const AxisNames& names_of(GridAxisKind kind) { return axis_names[static_cast<int>(kind)]; }

bool is_longitude(GridAxisKind kind) {
  return kind == GridAxisKind::true_longitude || kind == GridAxisKind::mean_longitude;
}

constexpr std::array<const char*, 12> months_from_march = {"Mar", "Apr", "May", "Jun", "Jul", "Aug",
                                                           "Sep", "Oct", "Nov", "Dec", "Jan", "Feb"};

}  // namespace

std::optional<GridAxisKind> grid_axis_of_column(std::string_view column) {
  for (const AxisNames& names : axis_names) {
    if (column == names.column) return names.kind;
  }
  return std::nullopt;
}

std::optional<GridAxisKind> grid_axis_named(std::string_view name) {
  for (const AxisNames& names : axis_names) {
    if (name == names.column || name == names.dimension || name == names.short_name) return names.kind;
  }
  return std::nullopt;
}

std::string_view short_name(GridAxisKind kind) { return names_of(kind).short_name; }

std::string axis_title(GridAxisKind kind) { return names_of(kind).title; }

std::string value_phrase(GridAxisKind kind, double value) {
  switch (kind) {
    case GridAxisKind::date:
      return "date " + shortest_number(value) + " kyr";
    case GridAxisKind::latitude:
      return latitude_text(value);
    case GridAxisKind::true_longitude:
      return "true longitude " + shortest_number(value) + "°";
    case GridAxisKind::mean_longitude:
      return "mean longitude " + shortest_number(value) + "°";
    case GridAxisKind::month:
      return "month " + shortest_number(value);
  }
  return shortest_number(value);
}

std::string tick_text(GridAxisKind kind, double value, const AxisScale& scale) {
  const std::string number = tick_label(value, scale);
  if (kind == GridAxisKind::latitude) {
    if (number.front() == '-') return number.substr(1) + "° S";
    return number == "0" ? "0°" : number + "° N";
  }
  return is_longitude(kind) ? number + "°" : number;
}

AxisScale axis_scale(GridAxisKind kind, double low, double high, int target_ticks) {
  const bool wide_latitudes = kind == GridAxisKind::latitude && high - low > 90;
  if (!is_longitude(kind) && kind != GridAxisKind::month && !wide_latitudes) {
    return nice_scale(low, high, target_ticks, AxisBounds::data);
  }
  const double step = wide_latitudes || (is_longitude(kind) && high - low <= 720) ? 30.0
                      : kind == GridAxisKind::month                               ? 1.0
                                                                                  : 90.0;
  AxisScale scale{low, high, step, {}, 0};
  for (double multiple = std::ceil(low / step - 1e-9); multiple * step <= high + 1e-9 * step; multiple += 1) {
    scale.ticks.push_back(multiple * step);
  }
  return scale;
}

std::string month_mark(GridAxisKind kind, double value) {
  if (!is_longitude(kind)) return "";
  const double turns = value / 30;
  if (turns != std::floor(turns)) return "";
  const long index = static_cast<long>(std::fmod(std::fmod(turns, 12) + 12, 12));
  return months_from_march[index];
}

}  // namespace kerbonix::plot
