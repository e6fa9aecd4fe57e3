// The trigonometric series of the orbital elements; every rate times t is an
// angle in arcsec and every phase is in degrees.
#include "series/orbital_series.h"

#include <cmath>

#include "astro/degrees.h"

namespace kerbonix {
namespace {

constexpr double degrees_per_arcsec = 1.0 / 3600.0;

// The argument of one term, in radians.
double term_angle(const SeriesTerm& term, double t_years) {
  return radians_per_degree * (degrees_per_arcsec * term.rate * t_years + term.phase);
}

}  // namespace

OrbitAtTime evaluate_orbit(const SeriesCoefficients& coefficients, double t_years) {
  OrbitAtTime orbit;

  double obliquity_sum = 0.0;
  for (const SeriesTerm& term : coefficients.obliquity) {
    obliquity_sum += term.amplitude * std::cos(term_angle(term, t_years));
  }
  orbit.obliquity_deg = coefficients.obliquity_constant + degrees_per_arcsec * obliquity_sum;

  for (const SeriesTerm& term : coefficients.eccentricity) {
    const double angle = term_angle(term, t_years);
    orbit.ecc_cos_peri += term.amplitude * std::cos(angle);
    orbit.ecc_sin_peri += term.amplitude * std::sin(angle);
  }

  double precession_sum = 0.0;
  for (const SeriesTerm& term : coefficients.precession) {
    precession_sum += term.amplitude * std::sin(term_angle(term, t_years));
  }
  orbit.precession_deg = degrees_per_arcsec * coefficients.precession_rate * t_years +
                         coefficients.precession_constant + degrees_per_arcsec * precession_sum;
  return orbit;
}

double eccentricity(const OrbitAtTime& orbit) {
  return eccentricity_from_components(orbit.ecc_cos_peri, orbit.ecc_sin_peri);
}

double perihelion_from_moving_equinox_deg(const OrbitAtTime& orbit) {
  const double fixed_frame_deg = degrees_from_radians(std::atan2(orbit.ecc_sin_peri, orbit.ecc_cos_peri));
  return degrees_within_turn(fixed_frame_deg + orbit.precession_deg);
}

Orbit orbit_of(const OrbitAtTime& orbit) {
  return {orbit.ecc_cos_peri, orbit.ecc_sin_peri, radians_from_degrees(orbit.obliquity_deg),
          radians_from_degrees(orbit.precession_deg)};
}

}  // namespace kerbonix
