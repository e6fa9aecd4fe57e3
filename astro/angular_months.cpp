// Each arc from its start to the next month's start, a turn further where it wraps.
#include "astro/angular_months.h"

#include <limits>

namespace kerbonix {

AngularArc angular_month_arc(int month) {
  const double from = angular_month_starts_deg[static_cast<std::size_t>(month - 1)];
  double to = angular_month_starts_deg[static_cast<std::size_t>(month % calendar_months)];
  if (to <= from) to += 360;
  return {from, to};
}

IntervalInsolation angular_month_insolation(const Orbit& orbit, int month, double latitude_rad, double so) {
  if (month < 1 || month > calendar_months) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, nan};
  }
  const AngularArc arc = angular_month_arc(month);
  return insolation_between_true_longitudes(orbit, arc.from_deg, arc.to_deg, latitude_rad, so);
}

}  // namespace kerbonix
