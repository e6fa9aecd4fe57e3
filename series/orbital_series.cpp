// The trigonometric series of the orbital elements; every rate times t is an
// angle in arcsec and every phase is in degrees.
#include "series/orbital_series.h"

#include <cmath>
#include <map>
#include <utility>

#include "astro/degrees.h"

namespace kerbonix {
namespace {

constexpr double degrees_per_arcsec = 1.0 / 3600.0;
// The largest std::size_t, which cannot be the index of a term in a vector.
constexpr std::size_t no_shared_angle = static_cast<std::size_t>(-1);

// The argument of one term, in radians.
double term_angle(const SeriesTerm& term, double t_years) {
  // The rate times t is in arcsec and must become degrees before the phase is added. A rate of 36
  // at t = -1000 gives -36000 arcsec, or -10 degrees; with a phase of 30 the angle is 20 degrees,
  // then turned into radians.
  return radians_per_degree * (degrees_per_arcsec * term.rate * t_years + term.phase);
}

}  // namespace

OrbitalSeries::OrbitalSeries(SeriesCoefficients coefficients) : coefficients_(std::move(coefficients)) {
  // Keyed on the exact pair of doubles. Terms that differ in the last bit are not matched and
  // merely have their own sine computed, so a miss costs time but not correctness.
  std::map<std::pair<double, double>, std::size_t> obliquity_angles;
  for (std::size_t i = 0; i < coefficients_.obliquity.size(); ++i) {
    const SeriesTerm& term = coefficients_.obliquity[i];
    // Of obliquity terms with equal rate and phase the first is kept; either would do, as their
    // sines are equal.
    obliquity_angles.try_emplace({term.rate, term.phase}, i);
  }
  shared_angle_.reserve(coefficients_.precession.size());
  for (const SeriesTerm& term : coefficients_.precession) {
    const auto found = obliquity_angles.find({term.rate, term.phase});
    shared_angle_.push_back(found == obliquity_angles.end() ? no_shared_angle : found->second);
  }
}

OrbitAtTime OrbitalSeries::at(double t_years) const {
  OrbitAtTime orbit;

  // Local to the call, so that concurrent calls share no scratch space. It must be filled before
  // the precession loop, which reads it through the indices in shared_angle_.
  std::vector<double> obliquity_sines(coefficients_.obliquity.size());
  double obliquity_sum = 0.0;
  for (std::size_t i = 0; i < coefficients_.obliquity.size(); ++i) {
    const SeriesTerm& term = coefficients_.obliquity[i];
    const double angle = term_angle(term, t_years);
    obliquity_sum += term.amplitude * std::cos(angle);
    obliquity_sines[i] = std::sin(angle);
  }
  // The amplitudes are in arcsec and the constant in degrees, so only the sum is converted.
  orbit.obliquity_deg = coefficients_.obliquity_constant + degrees_per_arcsec * obliquity_sum;

  for (const SeriesTerm& term : coefficients_.eccentricity) {
    const double angle = term_angle(term, t_years);
    orbit.ecc_cos_peri += term.amplitude * std::cos(angle);
    orbit.ecc_sin_peri += term.amplitude * std::sin(angle);
  }

  double precession_sum = 0.0;
  for (std::size_t k = 0; k < coefficients_.precession.size(); ++k) {
    const SeriesTerm& term = coefficients_.precession[k];
    const std::size_t shared = shared_angle_[k];
    const double sine = shared == no_shared_angle ? std::sin(term_angle(term, t_years)) : obliquity_sines[shared];
    precession_sum += term.amplitude * sine;
  }
  // A linear drift, a constant and the periodic sum, all in degrees. With a rate of 50 arcsec per
  // year, t = -7200 contributes -100 degrees of drift.
  orbit.precession_deg = degrees_per_arcsec * coefficients_.precession_rate * t_years +
                         coefficients_.precession_constant + degrees_per_arcsec * precession_sum;
  return orbit;
}

OrbitAtTime evaluate_orbit(const SeriesCoefficients& coefficients, double t_years) {
  // Copies the coefficients and matches the angles anew on each call, which is wasteful in a loop
  // over dates.
  return OrbitalSeries(coefficients).at(t_years);
}

double eccentricity(const OrbitAtTime& orbit) {
  return eccentricity_from_components(orbit.ecc_cos_peri, orbit.ecc_sin_peri);
}

double perihelion_from_moving_equinox_deg(const OrbitAtTime& orbit) {
  // atan2 takes the sine part first and gives an angle from -180 to 180 degrees. The precession
  // may span many turns, so the reduction comes after the sum: -170 + 400 becomes 230.
  const double fixed_frame_deg = degrees_from_radians(std::atan2(orbit.ecc_sin_peri, orbit.ecc_cos_peri));
  return degrees_within_turn(fixed_frame_deg + orbit.precession_deg);
}

Orbit orbit_of(const OrbitAtTime& orbit) {
  return {orbit.ecc_cos_peri, orbit.ecc_sin_peri, radians_from_degrees(orbit.obliquity_deg),
          radians_from_degrees(orbit.precession_deg)};
}

}  // namespace kerbonix
