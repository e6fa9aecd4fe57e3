// The energy by integration in true longitude, the duration by Kepler's equation. The
// whole turns of a span are counted, not integrated: each receives the year's energy in
// a year, so that any span costs one year and one remainder.
#include "astro/longitude_interval_insolation.h"

#include <cmath>
#include <limits>

#include "astro/daily_insolation.h"
#include "astro/orbital_longitudes.h"
#include "astro/orbital_time.h"

namespace kerbonix {

namespace {

// The Sun's path from from_deg forward to to_deg: whole turns and what remains of a turn
// from a start within a turn of 0, both in degrees.
struct ForwardSpan {
  double turns;
  double start;
  double end;
};

ForwardSpan forward_span(double from_deg, double to_deg) {
  // fmod is exact: the start and the remainder keep every digit of far-off longitudes.
  const double start = std::fmod(from_deg, 360.0);
  double remainder = std::fmod(std::fmod(to_deg, 360.0) - start + 720.0, 360.0);
  if (to_deg < from_deg) return {0.0, start, start + remainder};
  // The quotients rather than the difference, which could overflow.
  const double turns = std::round(to_deg / 360.0 - from_deg / 360.0 - remainder / 360.0);
  // Within a turn, as typed: the end the longitudes give, not a sum of its parts.
  if (turns == 0.0 && start == from_deg) return {0.0, from_deg, to_deg};
  return {turns, start, start + remainder};
}

}  // namespace

IntervalInsolation insolation_between_true_longitudes(YearIntegrals& year, double from_deg, double to_deg,
                                                      double latitude_rad) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  if (!year.defined_at(latitude_rad) || !std::isfinite(from_deg) || !std::isfinite(to_deg)) return {nan, nan, nan};
  const ForwardSpan span = forward_span(from_deg, to_deg);
  const double from = true_longitude_radians(span.start);
  const double to = true_longitude_radians(span.end);
  const YearPlace place = year_place(latitude_rad);
  double energy = year.energy_between(from, to, place);
  double days = days_between_true_longitudes(from, to, year.sun());
  if (span.turns > 0.0) {
    energy += span.turns * year.year_energy(place);
    days += span.turns * year_days;
  }
  if (days == 0.0) {
    return {0.0, daily_insolation(true_longitude_radians(span.start), year.sun(), latitude_rad, year.so()), 0.0};
  }
  return {energy / 1e9, energy / (days * day_seconds), days};
}

IntervalInsolation insolation_between_true_longitudes(const Orbit& orbit, double from_deg, double to_deg,
                                                      double latitude_rad, double so) {
  YearIntegrals year(sun_orbit(orbit), so);
  return insolation_between_true_longitudes(year, from_deg, to_deg, latitude_rad);
}

}  // namespace kerbonix
