// Evaluation of the orbital series at one time: the eccentricity vector in the
// fixed 1950 frame, the obliquity and the general precession in longitude.
#pragma once

#include <cstddef>
#include <vector>

#include "astro/orbit.h"
#include "series/series_coefficients.h"

namespace kerbonix {

// The orbit at one time t, in years after 1950 AD (negative in the past).
struct OrbitAtTime {
  double ecc_cos_peri = 0.0;    // e·cos ϖ, ϖ the perihelion longitude from the fixed 1950 equinox
  double ecc_sin_peri = 0.0;    // e·sin ϖ
  double obliquity_deg = 0.0;   // ε, degrees
  double precession_deg = 0.0;  // ψ, degrees, growing with time and never reduced
};

// The series of one solution, ready to be summed at any time. A precession term whose
// rate and phase an obliquity term shares takes the sine of that term's angle instead of
// forming and reducing the same angle again. Read-only after construction, so any number
// of threads ask it at once.
class OrbitalSeries {
 public:
  explicit OrbitalSeries(SeriesCoefficients coefficients);

  OrbitAtTime at(double t_years) const;

  const SeriesCoefficients& coefficients() const { return coefficients_; }

 private:
  SeriesCoefficients coefficients_;
  // For each precession term, the obliquity term of the same angle, or no_shared_angle.
  std::vector<std::size_t> shared_angle_;
};

// The orbit at one time, for a single date: many dates ask one OrbitalSeries.
OrbitAtTime evaluate_orbit(const SeriesCoefficients& coefficients, double t_years);

// The eccentricity e, the length of the eccentricity vector.
double eccentricity(const OrbitAtTime& orbit);

// ω̃ = ϖ + ψ, the perihelion longitude from the moving equinox of date, in
// degrees reduced to [0, 360). The Sun seen from the Earth is then at ω̃ + 180°.
double perihelion_from_moving_equinox_deg(const OrbitAtTime& orbit);

// The orbit as the insolation formulas take it, its angles in radians, in full double
// precision: the same values the tables are written from.
Orbit orbit_of(const OrbitAtTime& orbit);

}  // namespace kerbonix
