// The daily insolation of one day at one place, from the terms of each level.
#include "astro/daily_insolation.h"

#include <cmath>

#include "astro/orbital_longitudes.h"

namespace kerbonix {

// Reduces each way of asking for a day's insolation to one path: a true longitude in radians and a
// SunOrbit become fixed terms, then the day's terms, then the value. The entry points that take an
// Orbit expect longitudes in degrees but the latitude in radians.
double distance_ratio(double lambda, const SunOrbit& sun) { return distance_ratio(lambda, orbit_terms(sun)); }

DailyFixedTerms daily_fixed_terms(const SunOrbit& sun, double latitude, double so) {
  return {orbit_terms(sun), latitude_terms(latitude, so)};
}

double daily_insolation(double lambda, const SunOrbit& sun, double latitude, double so) {
  return daily_insolation(lambda, daily_fixed_terms(sun, latitude, so));
}

// Only the day's terms are formed here, so a caller with many days on one orbit and place can
// reuse the same fixed terms.
double daily_insolation(double lambda, const DailyFixedTerms& fixed) {
  return daily_insolation(day_terms(lambda, fixed.orbit), fixed.place);
}

double daily_insolation_true(const Orbit& orbit, double true_longitude_deg, double latitude_rad, double so) {
  return daily_insolation(true_longitude_radians(true_longitude_deg), sun_orbit(orbit), latitude_rad, so);
}

double daily_insolation_mean(const Orbit& orbit, double mean_longitude_deg, double latitude_rad, double so) {
  const SunOrbit sun = sun_orbit(orbit);
  // The conversion below needs the mean longitude of the equinox, which depends on the orbit
  // alone.
  const double equinox_mean = equinox_mean_longitude(sun.eccentricity, sun.perihelion_longitude);
  const double lambda =
      true_longitude_at_mean(mean_longitude_deg, sun.eccentricity, sun.perihelion_longitude, equinox_mean);
  return daily_insolation(lambda, sun, latitude_rad, so);
}

}  // namespace kerbonix
