// The monthly mean: the month's interval of mean longitude, integrated with the
// Romberg integrator and divided by its length, or 0 where polar night is proven.
#include "astro/monthly_insolation.h"

#include "astro/angle_constants.h"
#include "astro/daily_insolation.h"
#include "astro/orbital_longitudes.h"
#include "astro/polar_night_month.h"

namespace kerbonix {

namespace {

constexpr double month_length = 0.5235987755982988;  // 30 degrees of mean longitude
constexpr std::int32_t equinox_month = 4;

MonthlyMean integrated_mean(const SunOrbit& sun, MonthInterval interval, double latitude_rad, double so) {
  const DailyFixedTerms fixed = daily_fixed_terms(sun, latitude_rad, so);
  const auto daily_at_mean_longitude = [&](double x) {
    const double lambda = true_longitude_from_mean(x, sun.eccentricity, sun.perihelion_longitude);
    return daily_insolation(lambda, fixed);
  };
  const Integral integral = romberg_integrate(daily_at_mean_longitude, interval.start, interval.end);
  return {{integral.value / 30 / pi * 180, integral.converged, integral.equal_abscissae}, false};
}

}  // namespace

MonthInterval month_interval(const SunOrbit& sun, std::int32_t month) {
  const double equinox_mean = equinox_mean_longitude(sun.eccentricity, sun.perihelion_longitude);
  // 32-bit wrap-around instead of overflow for the most negative month number.
  const auto months_from_equinox =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(month) - static_cast<std::uint32_t>(equinox_month));
  const double start = static_cast<double>(months_from_equinox) * pi * 30 / 180 + equinox_mean;
  return {start, start + month_length};
}

MonthlyMean monthly_mean_insolation(const Orbit& orbit, std::int32_t month, double latitude_rad, double so) {
  const SunOrbit sun = sun_orbit(orbit);
  const MonthInterval interval = month_interval(sun, month);
  if (month_proven_in_polar_night(sun, interval.start, interval.end, latitude_rad)) {
    // What twenty stages of zeros give: +0, never converged, no equal abscissae.
    return {{0.0, false, 0}, true};
  }
  return integrated_mean(sun, interval, latitude_rad, so);
}

MonthlyMean integrated_monthly_mean_insolation(const Orbit& orbit, std::int32_t month, double latitude_rad, double so) {
  const SunOrbit sun = sun_orbit(orbit);
  return integrated_mean(sun, month_interval(sun, month), latitude_rad, so);
}

}  // namespace kerbonix
