// The angular months: twelve fixed arcs of true longitude, those the months of the
// 365-day calendar span at the present orbit with the equinox at 21 March noon. In
// another orbit each arc takes its own time, as the orbit's months do.
#pragma once

#include <array>

#include "astro/calendar.h"
#include "astro/longitude_interval_insolation.h"
#include "astro/orbit.h"

namespace kerbonix {

// The true longitude, in degrees, at which each month begins: that of the Sun at
// 1 January, 1 February, ... 1 December 00:00 of the noleap calendar, for the orbit of
// 1950 of the 1978 series and a year of 365.2422 days.
inline constexpr std::array<double, calendar_months> angular_month_starts_deg = {
    279.64053764555251, 311.21931193117524, 339.51652987139323, 10.401732165518144,
    39.781922586974254, 69.687703658844512, 98.364663984008075, 127.9681235971602,
    157.79555996415471, 187.06881545847776, 217.83941511538754, 248.08508016889837};

// The arc of month `month` (1 to 12), in degrees: its end lies above its start, past
// 360 where the arc passes the equinox.
struct AngularArc {
  double from_deg;
  double to_deg;
};
AngularArc angular_month_arc(int month);

// The insolation over that arc at a latitude in radians: its energy, mean and days,
// as insolation_between_true_longitudes gives them; NaN for a month outside 1 to 12.
IntervalInsolation angular_month_insolation(const Orbit& orbit, int month, double latitude_rad, double so);

}  // namespace kerbonix
