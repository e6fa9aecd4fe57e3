// What the quantities of a year at the latitudes of one date share: the orbit's terms,
// the tolerance of the integrals, and the latitude-independent terms of the days where
// every latitude without polar day or night evaluates the daily insolation, formed on
// first use. One object serves one thread.
#pragma once

#include <span>
#include <vector>

#include "astro/angle_constants.h"
#include "astro/orbit.h"
#include "astro/orbital_time.h"
#include "astro/year_integrand.h"

namespace kerbonix {

// The tolerance of the integrals unless a caller asks for another, and the range accepted.
inline constexpr double default_year_tolerance = 1e-12;
inline constexpr double finest_year_tolerance = 1e-14;
inline constexpr double coarsest_year_tolerance = 1e-3;

class YearIntegrals {
 public:
  // so >= 0; relative_tolerance within [finest_year_tolerance, coarsest_year_tolerance].
  YearIntegrals(const SunOrbit& sun, double so, double relative_tolerance = default_year_tolerance);

  const SunOrbit& sun() const { return orbit_.sun; }
  const YearOrbit& orbit() const { return orbit_; }
  double so() const { return so_; }

  // Whether the integrals are defined at this latitude (see year_integrals_defined).
  bool defined_at(double latitude) const;

  // The energy received from true longitude lambda1 to lambda2 (radians; negative when
  // lambda2 < lambda1), in the unit of so times seconds; NaN where an integral fails.
  double energy_between(double lambda1, double lambda2, const YearPlace& place);
  // The same over one whole turn.
  double year_energy(const YearPlace& place);

  // The days at the true longitudes 2 pi j / sample_count, j = 0 .. sample_count, that
  // the daily insolation of every latitude is sampled at.
  static constexpr int sample_count = 72;
  static constexpr double sample_longitude(int j) { return 2 * pi * j / sample_count; }
  std::span<const OrbitDay> samples();
  // The mean anomalies at those days.
  std::span<const MeanAnomaly> sample_anomalies();

 private:
  // The integral of the circular daily insolation (in units of so / pi) over [a, b], a
  // piece without a start or end of polar day or night inside.
  double circular_piece(double a, double b, const YearPlace& place) const;
  // The same over a piece between polar boundaries, which may be all polar day or night.
  double circular_between_boundaries(double a, double b, const YearPlace& place) const;
  double energy_of(double circular_integral) const;
  bool has_polar_day_or_night(const YearPlace& place) const;
  // The integral of the circular daily insolation over [0, pi/2] at both signs of the
  // declination (their sum), and over [lambda1, lambda2] by whole quarters of the turn
  // where no polar day or night cuts it, lambda2 - lambda1 >= pi/2.
  double both_signs_quarter(const YearPlace& place);
  double circular_by_quarters(double lambda1, double lambda2, const YearPlace& place);

  YearOrbit orbit_;
  double so_;
  double tolerance_;
  int first_level_;
  // Per rule level, the declination's terms at the rule's nodes on [0, pi/2].
  std::vector<std::vector<SolarDay>> quarter_days_;
  std::vector<OrbitDay> samples_;
  std::vector<MeanAnomaly> sample_anomalies_;
};

}  // namespace kerbonix
