// The Sun at an instant of UTC: its true longitude from the March equinox of the year,
// the equation of time, and the local solar time at an east longitude.
#pragma once

#include "astro/orbit.h"
#include "astro/utc_instant.h"

namespace kerbonix {

// The March equinox of 2000, 2000-03-20T07:35Z, in days since 2000-01-01T00:00Z.
inline constexpr double equinox_2000_days = 79 + (7 + 35.0 / 60) / 24;

// The March equinox of a year, equinox_2000_days + (year - 2000) T, for a year of
// year_length days.
double march_equinox_days(int year, double year_length);

// The Sun's true longitude (radians, not reduced) at the instant: the time since the
// March equinox of its year carried onto the orbit by Kepler's equation.
double true_longitude_at_instant(const UtcInstant& instant, const SunOrbit& sun, double year_length);

// The mean longitude of the Sun minus its right ascension at true longitude lambda, in
// minutes of time, within half a day of 0: apparent minus mean solar time.
double equation_of_time_minutes(double lambda, const SunOrbit& sun);

// The local apparent solar time, 0 to below 24 hours, at east longitude
// east_longitude_deg when it is utc_hours o'clock UTC and the equation of time is
// equation_of_time_minutes.
double local_solar_hours(double utc_hours, double east_longitude_deg, double equation_of_time_minutes);

}  // namespace kerbonix
