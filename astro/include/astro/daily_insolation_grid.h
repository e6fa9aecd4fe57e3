// The daily insolation and the day length of one date over a grid of latitudes and days,
// from the terms of each level formed once: the per-point remainder alone is evaluated
// at every point, to the same doubles as the functions of one point.
#pragma once

#include <functional>
#include <span>

#include "astro/daily_insolation_terms.h"

namespace kerbonix {

// The terms of the days at true longitudes, and at mean longitudes counted from the
// vernal equinox, given in degrees, on the orbit of one date: day i into out[i].
void days_at_true_longitudes(const OrbitTerms& orbit, std::span<const double> degrees, DayTerms* out);
void days_at_mean_longitudes(const OrbitTerms& orbit, std::span<const double> degrees, DayTerms* out);

// value(day, place) of latitude i and day j at out[i * days.size() + j], in one pass.
template <class Value>
void each_grid_point(std::span<const LatitudeTerms> latitudes, std::span<const DayTerms> days, double* out,
                     Value value) {
  for (const LatitudeTerms& place : latitudes) {
    for (const DayTerms& day : days) *out++ = value(day, place);
  }
}

// The daily insolation of latitude i and day j, given to `finish`, at out[i * days.size() + j].
template <class Finish = std::identity>
void daily_insolation_grid(std::span<const LatitudeTerms> latitudes, std::span<const DayTerms> days, double* out,
                           Finish finish = {}) {
  each_grid_point(latitudes, days, out, [&](const DayTerms& day, const LatitudeTerms& place) {
    return finish(daily_insolation(day, place));
  });
}

// The day length of latitude i and day j at out[i * days.size() + j].
inline void day_length_grid(std::span<const LatitudeTerms> latitudes, std::span<const DayTerms> days, double* out) {
  each_grid_point(latitudes, days, out,
                  [](const DayTerms& day, const LatitudeTerms& place) { return day_length_hours(day, place); });
}

}  // namespace kerbonix
