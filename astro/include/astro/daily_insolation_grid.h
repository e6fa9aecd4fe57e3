// The daily insolation and the day length of one date over a grid of latitudes and days,
// from the terms of each level formed once: the per-point remainder alone is evaluated
// at every point, to the same doubles as the functions of one point.
#pragma once

#include <span>

#include "astro/daily_insolation_terms.h"

namespace kerbonix {

// The terms of the days at true longitudes, and at mean longitudes counted from the
// vernal equinox, given in degrees, on the orbit of one date: day i into out[i].
void days_at_true_longitudes(const OrbitTerms& orbit, std::span<const double> degrees, DayTerms* out);
void days_at_mean_longitudes(const OrbitTerms& orbit, std::span<const double> degrees, DayTerms* out);

// The value of latitude i and day j at out[i * days.size() + j].
void daily_insolation_grid(std::span<const LatitudeTerms> latitudes, std::span<const DayTerms> days, double* out);
void day_length_grid(std::span<const LatitudeTerms> latitudes, std::span<const DayTerms> days, double* out);

}  // namespace kerbonix
