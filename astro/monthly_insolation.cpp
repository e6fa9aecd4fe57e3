// The monthly mean: the month's interval of mean longitude, integrated with the
// Romberg integrator and divided by its length.
#include "astro/monthly_insolation.h"

#include <bit>
#include <cmath>
#include <limits>

#include "astro/angle_constants.h"
#include "astro/orbital_longitudes.h"
#include "astro/romberg.h"
#include "astro/sun_orbit.h"
#include "solution/program_settings.h"

namespace kerbonix {

MonthlyIntegrandState monthly_integrand_state;

namespace {

constexpr double month_length = 0.5235987755982988;  // 30 degrees of mean longitude
constexpr std::int32_t equinox_month = 4;

// What stays fixed over one integral: the sine of the obliquity, the sine, cosine and
// tangent of the latitude, and 1 - e*e. Each is the same operation on the same operand
// as in daily_insolation, so every integrand value agrees with it to the bit; they are
// formed again whenever the state they came from changes.
struct IntegralInvariants {
  std::uint64_t latitude_bits = 0, obliquity_bits = 0, eccentricity_bits = 0;
  bool formed = false;
  double sin_obliquity = 0, sin_latitude = 0, cos_latitude = 0, tan_latitude = 0, one_minus_e2 = 0;
};

const IntegralInvariants& invariants_of(const MonthlyIntegrandState& state) {
  static IntegralInvariants cached;
  const auto latitude = std::bit_cast<std::uint64_t>(state.latitude);
  const auto obliquity = std::bit_cast<std::uint64_t>(state.obliquity);
  const auto eccentricity = std::bit_cast<std::uint64_t>(state.eccentricity);
  if (!cached.formed || latitude != cached.latitude_bits || obliquity != cached.obliquity_bits ||
      eccentricity != cached.eccentricity_bits) {
    cached = {latitude, obliquity, eccentricity, true, std::sin(state.obliquity), std::sin(state.latitude),
              std::cos(state.latitude), std::tan(state.latitude), 1 - state.eccentricity * state.eccentricity};
  }
  return cached;
}

// daily_insolation at true longitude lambda for the state's orbit and place, with the
// invariants taken from the cache; the operations and their order are those of
// daily_insolation.
double daily_insolation_in_integral(double lambda, const MonthlyIntegrandState& state,
                                    const IntegralInvariants& fixed) {
  const double so = settings().so;
  const double e = state.eccentricity;
  const double latitude = state.latitude;
  const double rho = fixed.one_minus_e2 / (e * std::cos(lambda - state.perihelion_longitude) + 1);
  const double declination = std::asin(fixed.sin_obliquity * std::sin(lambda));
  const double margin = half_pi - std::fabs(declination);
  if (-margin < latitude && latitude < margin) {
    const double sunset_hour_angle = std::acos(-(fixed.tan_latitude * std::tan(declination)));
    return (sunset_hour_angle * fixed.sin_latitude * std::sin(declination) +
            fixed.cos_latitude * std::cos(declination) * std::sin(sunset_hour_angle)) *
           so / (rho * rho * pi);
  }
  const bool polar_day = latitude >= half_pi - declination || latitude <= -(declination + half_pi);
  if (polar_day) return fixed.sin_latitude * so * std::sin(declination) / (rho * rho);
  const bool polar_night = latitude <= -(half_pi - declination) || latitude >= declination + half_pi;
  if (polar_night) return 0.0;
  return std::numeric_limits<double>::quiet_NaN();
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
  return daily_insolation_in_integral(lambda, state, invariants_of(state));
}

}  // namespace kerbonix
