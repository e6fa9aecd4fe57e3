// A reference for the quantities of a year, written apart from the program's integrals:
// the daily formula times the squared distance, (T / 2 pi sqrt(1 - e^2)) W rho^2 dlambda
// by Kepler's second law, integrated by the double-exponential (tanh-sinh) rule on the
// pieces between the longitudes where polar day or night begins, from sin(lambda) =
// cos(phi) / sin(obliquity), and the equinoxes and solstices; the crossings of a level by bisection between samples a
// twentieth of a degree apart; the time of a longitude from Kepler's equation in closed
// form. Good to about 1e-14 relative: a yardstick for the program's 1e-10.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/angle_constants.h"
#include "astro/daily_insolation.h"
#include "astro/orbit.h"

namespace kerbonix::testing {

class ReferenceYear {
 public:
  static constexpr double year_days = 365.2422;

  ReferenceYear(const SunOrbit& sun, double latitude, double so) : sun_(sun), latitude_(latitude), so_(so) {
    // The equinoxes and solstices too: at a latitude on a polar circle polar day or night
    // lasts an instant, at the solstice.
    breaks_ = {0.0, half_pi, pi, 3 * half_pi, 2 * pi};
    const double ratio = std::cos(latitude) / std::sin(sun.obliquity);
    if (std::fabs(ratio) < 1) {
      const double a = std::asin(std::fabs(ratio));
      breaks_.insert(breaks_.end(), {a, pi - a, pi + a, 2 * pi - a});
    }
    std::sort(breaks_.begin(), breaks_.end());
    for (int k = 0; k <= samples; ++k) sample_values_.push_back(w(2 * pi * k / samples));
  }

  // Energy (in so times days) and days of the longitudes [lambda1, lambda2] within [0, 2 pi].
  double energy_between(double lambda1, double lambda2) const {
    double energy = 0;
    double from = lambda1;
    for (double b : breaks_) {
      if (b > from && b < lambda2) {
        energy += piece(from, b);
        from = b;
      }
    }
    energy += piece(from, lambda2);
    const double e = sun_.eccentricity;
    return energy * year_days / (2 * pi * std::sqrt(1 - e * e));
  }
  double days_between(double lambda1, double lambda2) const {
    return (mean_anomaly(lambda2) - mean_anomaly(lambda1)) * year_days / (2 * pi);
  }

  struct Totals {
    double energy = 0;  // so times days
    double days = 0;
  };
  Totals at_or_above(double level) const {
    Totals totals;
    for (const auto& [from, to] : parts_at_or_above(level)) {
      totals.energy += energy_between(from, to);
      totals.days += days_between(from, to);
    }
    return totals;
  }

  double days_at_or_above(double level) const {
    double days = 0;
    for (const auto& [from, to] : parts_at_or_above(level)) days += days_between(from, to);
    return days;
  }

  // The level that leaves half the year at or above it, by bisection, and the energy of
  // that half.
  double caloric_summer() const {
    double low = 0;
    double high = *std::max_element(sample_values_.begin(), sample_values_.end()) * 1.01;
    for (int i = 0; i < 200 && low < high; ++i) {
      const double middle = 0.5 * (low + high);
      if (middle == low || middle == high) break;
      (days_at_or_above(middle) > 0.5 * year_days ? low : high) = middle;
    }
    const Totals summer = at_or_above(low);
    return summer.energy + low * (0.5 * year_days - summer.days);
  }

 private:
  static constexpr int samples = 7200;

  double w(double lambda) const { return std::fmax(0.0, daily_insolation(lambda, sun_, latitude_, so_)); }

  double w_rho2(double lambda) const {
    const double e = sun_.eccentricity;
    const double rho = (1 - e * e) / (1 + e * std::cos(lambda - sun_.perihelion_longitude));
    return w(lambda) * rho * rho;
  }

  // tanh-sinh with step 1/64 out to where the weights vanish, the nodes measured from the
  // nearer end.
  double piece(double a, double b) const {
    if (!(b > a)) return 0;
    const double half = 0.5 * (b - a);
    constexpr double h = 1.0 / 64;
    double sum = half_pi * w_rho2(a + half);
    for (int k = 1; k <= 64 * 4; ++k) {
      const double t = k * h;
      const double u = half_pi * std::sinh(t);
      const double from_end = 2 * half / (std::exp(2 * u) + 1);  // half (1 - tanh u)
      const double weight = half_pi * std::cosh(t) / (std::cosh(u) * std::cosh(u));
      if (!(from_end > 0) || weight < 1e-300) break;
      sum += weight * (w_rho2(a + from_end) + w_rho2(b - from_end));
    }
    return sum * h * half;
  }

  // Continuous in lambda: E from the true anomaly, then Kepler's M = E - e sin E.
  double mean_anomaly(double lambda) const {
    const double e = sun_.eccentricity;
    const double v = lambda - sun_.perihelion_longitude;
    const double eccentric = std::atan2(std::sqrt(1 - e * e) * std::sin(v), e + std::cos(v));
    const double m = eccentric - e * std::sin(eccentric);
    return m + 2 * pi * std::round((v - m) / (2 * pi));
  }

  std::vector<std::pair<double, double>> parts_at_or_above(double level) const {
    std::vector<std::pair<double, double>> parts;
    double start = sample_values_[0] >= level ? 0.0 : -1.0;
    for (int k = 0; k < samples; ++k) {
      const bool above0 = sample_values_[k] >= level;
      const bool above1 = sample_values_[k + 1] >= level;
      if (above0 == above1) continue;
      double lo = 2 * pi * k / samples;
      double hi = 2 * pi * (k + 1) / samples;
      for (int i = 0; i < 80; ++i) {
        const double middle = 0.5 * (lo + hi);
        ((w(middle) >= level) == above0 ? lo : hi) = middle;
      }
      if (above0) {
        parts.push_back({start, lo});
      } else {
        start = hi;
      }
    }
    if (sample_values_[samples] >= level) parts.push_back({start, 2 * pi});
    return parts;
  }

  SunOrbit sun_;
  double latitude_;
  double so_;
  std::vector<double> breaks_;
  std::vector<double> sample_values_;
};

}  // namespace kerbonix::testing
