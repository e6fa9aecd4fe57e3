// Kepler's second law gives dt = T rho^2 dlambda / (2 pi sqrt(1 - e^2)), and W rho^2 is
// the insolation of a circular orbit of the same obliquity: that is the integrand, on the
// smooth pieces between the starts and ends of polar day and night.
#include "astro/insolation_energy.h"

#include <cmath>
#include <limits>
#include <vector>

#include "astro/angle_constants.h"
#include "astro/daily_insolation.h"
#include "astro/gauss_kronrod.h"
#include "astro/orbital_time.h"
#include "astro/polar_boundaries.h"

namespace kerbonix {

namespace {
// The estimated relative error allowed on each smooth piece.
constexpr double piece_tolerance = 1e-12;
}  // namespace

bool year_integrals_defined(const SunOrbit& sun, double latitude, double so) {
  return std::isfinite(sun.perihelion_longitude) && std::isfinite(sun.obliquity) && std::isfinite(so) && so >= 0 &&
         sun.eccentricity >= 0 && sun.eccentricity < 1 && std::fabs(latitude) <= half_pi;
}

double insolation_energy_between(double lambda1, double lambda2, const SunOrbit& sun, double latitude, double so) {
  if (lambda2 < lambda1) return -insolation_energy_between(lambda2, lambda1, sun, latitude, so);
  const SunOrbit circular{0.0, 0.0, sun.obliquity};
  const DailyFixedTerms fixed = daily_fixed_terms(circular, latitude, so);
  const auto w_rho2 = [&](double lambda) { return at_least_zero(daily_insolation(lambda, fixed)); };
  std::vector<double> ends = polar_boundaries_between(lambda1, lambda2, sun, latitude);
  ends.insert(ends.begin(), lambda1);
  ends.push_back(lambda2);
  double integral = 0.0;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const Quadrature piece = integrate_gauss_kronrod(w_rho2, ends[i], ends[i + 1], piece_tolerance);
    if (!piece.converged) return std::numeric_limits<double>::quiet_NaN();
    integral += piece.value;
  }
  const double e = sun.eccentricity;
  return integral * (year_days * day_seconds) / (2 * pi * std::sqrt(1 - e * e));
}

}  // namespace kerbonix
