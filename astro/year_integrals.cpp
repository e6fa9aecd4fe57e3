// Kepler's second law gives dt = T rho^2 dlambda / (2 pi sqrt(1 - e^2)), and W rho^2 is
// the insolation of a circular orbit of the same obliquity: that is the integrand, on the
// smooth pieces between the starts and ends of polar day and night, by the clustered
// Gauss rules. Over a whole turn it depends on sin(lambda) alone, so the turn is twice
// the quarter [0, pi/2] of both signs of the declination; for a latitude without polar
// day or night the quarter is one piece whose nodes every such latitude shares.
#include "astro/year_integrals.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "astro/angle_constants.h"
#include "astro/clustered_gauss_rule.h"
#include "astro/gauss_kronrod.h"
#include "astro/year_integrals_defined.h"
#include "astro/orbital_time.h"
#include "astro/polar_boundaries.h"

namespace kerbonix {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The integral over [a, b] of at(lambda), given at the rules' nodes by at_node(level, i,
// lambda). A piece the rules do not resolve (a start of polar day very near one of its
// ends, say) is halved where its error is largest until it meets the tolerance.
template <class AtNode, class At>
double piece_integral(AtNode&& at_node, At&& at, double a, double b, double tolerance, int first_level) {
  const RuleSequence rules = integrate_clustered(at_node, a, b, tolerance, first_level);
  if (rules.converged) return rules.value;
  const Quadrature halved = integrate_gauss_kronrod(at, a, b, tolerance);
  return halved.converged ? halved.value : nan;
}

}  // namespace

YearIntegrals::YearIntegrals(const SunOrbit& sun, double so, double relative_tolerance)
    : orbit_(year_orbit(sun, so)),
      so_(so),
      tolerance_(relative_tolerance),
      first_level_(first_clustered_level(relative_tolerance)),
      quarter_days_(clustered_rule_count) {}

bool YearIntegrals::defined_at(double latitude) const { return year_integrals_defined(orbit_.sun, latitude, so_); }

double YearIntegrals::energy_of(double circular_integral) const {
  const double e = orbit_.sun.eccentricity;
  return circular_integral * so_ / pi * (year_days * day_seconds) / (2 * pi * std::sqrt(1 - e * e));
}

double YearIntegrals::circular_piece(double a, double b, const YearPlace& place) const {
  const auto at = [&](double lambda) {
    return circular_daily(solar_day(std::sin(lambda), orbit_.sin_obliquity), place);
  };
  // A piece of at most a sixteenth of a turn is nearly a polynomial of low degree: its
  // rules start two levels lower.
  const int first_level = b - a <= 0.125 * pi ? std::max(0, first_level_ - 2) : first_level_;
  return piece_integral([&](int, std::size_t, double lambda) { return at(lambda); }, at, a, b, tolerance_, first_level);
}

double YearIntegrals::energy_between(double lambda1, double lambda2, const YearPlace& place) {
  if (lambda2 < lambda1) return -energy_between(lambda2, lambda1, place);
  if (lambda2 - lambda1 >= half_pi && !has_polar_day_or_night(place)) {
    return energy_of(circular_by_quarters(lambda1, lambda2, place));
  }
  std::vector<double> ends = polar_boundaries_between(lambda1, lambda2, orbit_.sun, place.latitude);
  ends.insert(ends.begin(), lambda1);
  ends.push_back(lambda2);
  double integral = 0.0;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i)
    integral += circular_between_boundaries(ends[i], ends[i + 1], place);
  return energy_of(integral);
}

// Polar day or night lasts from one boundary to the next, as the middle of the piece
// shows: there the integral of pi sin(latitude) sin(obliquity) sin(lambda) is
// 2 pi sin(latitude) sin(obliquity) sin((a + b) / 2) sin((b - a) / 2), or 0.
double YearIntegrals::circular_between_boundaries(double a, double b, const YearPlace& place) const {
  const double middle = 0.5 * (a + b);
  switch (daylight_of(solar_day(std::sin(middle), orbit_.sin_obliquity), place)) {
    case Daylight::polar_day:
      return 2 * pi * place.sin_latitude * orbit_.sin_obliquity * std::sin(middle) * std::sin(0.5 * (b - a));
    case Daylight::polar_night:
      return 0.0;
    case Daylight::rise_and_set:
    case Daylight::undefined:
      break;
  }
  return circular_piece(a, b, place);
}

bool YearIntegrals::has_polar_day_or_night(const YearPlace& place) const {
  return std::fabs(place.cos_latitude / orbit_.sin_obliquity) < 1;
}

// Without polar day or night the daily insolation at the declinations +delta and -delta
// differs by pi sin(latitude) sin(delta) (the hour angles H and pi - H have one sine):
// the quarters of the first half-turn, where sin(lambda) > 0, and of the second hold
// (S + D) / 2 and (S - D) / 2, S the quarter of both signs and D the integral of
// pi sin(latitude) sin(obliquity) sin(lambda) over [0, pi/2].
double YearIntegrals::circular_by_quarters(double lambda1, double lambda2, const YearPlace& place) {
  const double both = both_signs_quarter(place);
  const double difference = pi * place.sin_latitude * orbit_.sin_obliquity;
  const double halves[2] = {0.5 * (both + difference), 0.5 * (both - difference)};
  const auto quarter = [&halves](double k) { return halves[k - 4 * std::floor(k / 4) < 2 ? 0 : 1]; };
  // The part of quarter k from a to b, one of its ends: the piece itself when it is at
  // most half the quarter, else the quarter less the rest.
  const auto part_of_quarter = [&](double k, double a, double b) {
    if (b - a <= 0.25 * pi) return circular_piece(a, b, place);
    const double start = k * half_pi;
    const double end = (k + 1) * half_pi;
    return quarter(k) - (a == start ? circular_piece(b, end, place) : circular_piece(start, a, place));
  };
  const double first = std::ceil(lambda1 / half_pi);
  const double last = std::floor(lambda2 / half_pi);
  double integral = 0.0;
  if (lambda1 < first * half_pi) integral += part_of_quarter(first - 1, lambda1, first * half_pi);
  for (double k = first; k < last; ++k) integral += quarter(k);
  if (last * half_pi < lambda2) integral += part_of_quarter(last, last * half_pi, lambda2);
  return integral;
}

double YearIntegrals::both_signs_quarter(const YearPlace& place) {
  const auto both = [&](double lambda) {
    return circular_daily_both_signs(solar_day(std::sin(lambda), orbit_.sin_obliquity), place);
  };
  if (has_polar_day_or_night(place)) {
    // Polar day or night: the quarter cut where it starts.
    const double boundary = std::asin(std::fabs(place.cos_latitude / orbit_.sin_obliquity));
    double quarter = 0.0;
    for (const auto& [a, b] : {std::pair{0.0, boundary}, std::pair{boundary, half_pi}}) {
      quarter += piece_integral([&](int, std::size_t, double lambda) { return both(lambda); }, both, a, b, tolerance_,
                                first_level_);
    }
    return quarter;
  }
  const auto shared = [&](int level, std::size_t i, double) {
    std::vector<SolarDay>& days = quarter_days_[static_cast<std::size_t>(level)];
    if (days.empty()) {
      const ClusteredRule rule = clustered_rule(level);
      days.reserve(rule.nodes.size());
      for (double node : rule.nodes) {
        days.push_back(solar_day(std::sin(0.25 * pi + 0.25 * pi * node), orbit_.sin_obliquity));
      }
    }
    return circular_daily_both_signs(days[i], place);
  };
  return piece_integral(shared, both, 0.0, half_pi, tolerance_, first_level_);
}

double YearIntegrals::year_energy(const YearPlace& place) { return energy_of(2 * both_signs_quarter(place)); }

std::span<const OrbitDay> YearIntegrals::samples() {
  if (samples_.empty()) {
    samples_.reserve(sample_count + 1);
    for (int j = 0; j <= sample_count; ++j) samples_.push_back(orbit_day(sample_longitude(j), orbit_));
  }
  return samples_;
}

std::span<const MeanAnomaly> YearIntegrals::sample_anomalies() {
  if (sample_anomalies_.empty()) {
    sample_anomalies_.reserve(sample_count + 1);
    for (int j = 0; j <= sample_count; ++j) {
      sample_anomalies_.push_back(mean_anomaly_and_slope(sample_longitude(j), orbit_.sun));
    }
  }
  return sample_anomalies_;
}

}  // namespace kerbonix
