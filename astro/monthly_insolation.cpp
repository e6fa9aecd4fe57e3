// The monthly mean: the month's interval of mean longitude, integrated with the
// Romberg integrator and divided by its length.
#include "astro/monthly_insolation.h"

#include <bit>
#include <cmath>

#include "astro/angle_constants.h"
#include "astro/daily_insolation.h"
#include "astro/orbital_longitudes.h"
#include "astro/romberg.h"
#include "astro/sun_orbit.h"

namespace kerbonix {

MonthlyIntegrandState monthly_integrand_state;

namespace {

constexpr double month_length = 0.5235987755982988;  // 30 degrees of mean longitude
constexpr std::int32_t equinox_month = 4;

// The terms of the daily formula that stay fixed over one integral, formed again
// whenever the state they came from changes.
const DailyFixedTerms& fixed_terms_of(const MonthlyIntegrandState& state) {
  struct Cache {
    std::uint64_t latitude_bits = 0, obliquity_bits = 0, eccentricity_bits = 0;
    bool formed = false;
    DailyFixedTerms terms{};
  };
  static Cache cache;
  const auto latitude = std::bit_cast<std::uint64_t>(state.latitude);
  const auto obliquity = std::bit_cast<std::uint64_t>(state.obliquity);
  const auto eccentricity = std::bit_cast<std::uint64_t>(state.eccentricity);
  if (!cache.formed || latitude != cache.latitude_bits || obliquity != cache.obliquity_bits ||
      eccentricity != cache.eccentricity_bits) {
    cache = {latitude, obliquity, eccentricity, true,
             daily_fixed_terms(state.eccentricity, state.obliquity, state.latitude)};
  }
  return cache.terms;
}

}  // namespace

double monthly_mean_insolation(std::int32_t month, double ecc_cos_peri, double ecc_sin_peri,
                               double obliquity, double precession, double latitude_rad) {
  MonthlyIntegrandState& state = monthly_integrand_state;
  state.latitude = latitude_rad;
  state.obliquity = obliquity;
  const SunOrbit orbit = sun_orbit(ecc_cos_peri, ecc_sin_peri, precession);
  state.perihelion_longitude = orbit.perihelion_longitude;
  state.eccentricity = orbit.eccentricity;
  const double equinox_mean_longitude =
      mean_longitude_from_true(0, state.eccentricity, state.perihelion_longitude);
  // 32-bit wrap-around instead of overflow for the most negative month number.
  const auto months_from_equinox = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(month) - static_cast<std::uint32_t>(equinox_month));
  const double start =
      static_cast<double>(months_from_equinox) * pi * 30 / 180 + equinox_mean_longitude;
  const double end = start + month_length;
  const double integral = romberg_integrate(monthly_integrand, start, end);
  return integral / 30 / pi * 180;
}

double monthly_integrand(const double& x) {
  const MonthlyIntegrandState& state = monthly_integrand_state;
  const double lambda = true_longitude_from_mean(x, state.eccentricity, state.perihelion_longitude);
  return daily_insolation(lambda, state.eccentricity, state.perihelion_longitude, state.latitude,
                          fixed_terms_of(state));
}

}  // namespace kerbonix
