// Latitude after latitude, the days of the date in a row.
#include "astro/daily_insolation_grid.h"

#include "astro/orbital_longitudes.h"

namespace kerbonix {

namespace {

template <class Value>
void each_point(std::span<const LatitudeTerms> latitudes, std::span<const DayTerms> days, double* out, Value&& value) {
  for (const LatitudeTerms& place : latitudes) {
    for (const DayTerms& day : days) *out++ = value(day, place);
  }
}

}  // namespace

void days_at_true_longitudes(const OrbitTerms& orbit, std::span<const double> degrees, DayTerms* out) {
  for (double longitude : degrees) *out++ = day_terms(true_longitude_radians(longitude), orbit);
}

void days_at_mean_longitudes(const OrbitTerms& orbit, std::span<const double> degrees, DayTerms* out) {
  const SunOrbit& sun = orbit.sun;
  const double equinox_mean = equinox_mean_longitude(sun.eccentricity, sun.perihelion_longitude);
  for (double longitude : degrees) {
    *out++ =
        day_terms(true_longitude_at_mean(longitude, sun.eccentricity, sun.perihelion_longitude, equinox_mean), orbit);
  }
}

void daily_insolation_grid(std::span<const LatitudeTerms> latitudes, std::span<const DayTerms> days, double* out) {
  each_point(latitudes, days, out,
             [](const DayTerms& day, const LatitudeTerms& place) { return daily_insolation(day, place); });
}

void day_length_grid(std::span<const LatitudeTerms> latitudes, std::span<const DayTerms> days, double* out) {
  each_point(latitudes, days, out,
             [](const DayTerms& day, const LatitudeTerms& place) { return day_length_hours(day, place); });
}

}  // namespace kerbonix
