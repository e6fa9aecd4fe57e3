// A second way to the year's insolation, written apart from the program's: the year cut
// into steps of a tenth of a day of mean longitude, Kepler's equation solved by Newton's
// method at each step's end, and the daily insolation summed by the trapezoid rule, with
// fractional steps where it crosses a level or the longitude crosses a limit.
#pragma once

#include <cmath>
#include <vector>

#include "astro/angle_constants.h"
#include "astro/daily_insolation.h"
#include "astro/orbit.h"

namespace kerbonix::testing {

class TimeStepYear {
 public:
  static constexpr double year_days = 365.2422;
  static constexpr double step_days = 0.1;

  TimeStepYear(const SunOrbit& sun, double latitude, double so) {
    const double e = sun.eccentricity;
    const double beta = e / (1 + std::sqrt(1 - e * e));
    for (double t = 0;; t += step_days) {
      const bool last = t >= year_days;
      const double time = last ? year_days : t;
      const double mean_anomaly = 2 * pi * time / year_days;
      double eccentric = mean_anomaly;
      for (int i = 0; i < 50; ++i) {
        eccentric -= (eccentric - e * std::sin(eccentric) - mean_anomaly) / (1 - e * std::cos(eccentric));
      }
      const double true_anomaly =
          eccentric + 2 * std::atan2(beta * std::sin(eccentric), 1 - beta * std::cos(eccentric));
      const double lambda = true_anomaly + sun.perihelion_longitude;
      days_.push_back(time);
      longitudes_.push_back(lambda);
      values_.push_back(daily_insolation(lambda, sun, latitude, so));
      if (last) break;
    }
  }

  // Energy (in so times days) and days of the year at or above level.
  struct Totals {
    double energy = 0;
    double days = 0;
  };
  Totals at_or_above(double level) const {
    Totals totals;
    for (std::size_t k = 0; k + 1 < values_.size(); ++k) {
      const double w0 = values_[k];
      const double w1 = values_[k + 1];
      const double dt = days_[k + 1] - days_[k];
      if (w0 >= level && w1 >= level) {
        totals.energy += 0.5 * (w0 + w1) * dt;
        totals.days += dt;
      } else if (w0 >= level || w1 >= level) {
        // The part of the step on the lit side of the crossing, by linear interpolation.
        const double fraction = (w0 >= level ? w0 - level : w1 - level) / std::fabs(w1 - w0);
        const double w_high = w0 >= level ? w0 : w1;
        totals.energy += 0.5 * (w_high + level) * fraction * dt;
        totals.days += fraction * dt;
      }
    }
    return totals;
  }

  // Energy (in so times days) while the longitude runs from lambda1 to lambda2, both
  // within the year counted from perihelion.
  double energy_between(double lambda1, double lambda2) const {
    double energy = 0;
    for (std::size_t k = 0; k + 1 < values_.size(); ++k) {
      const double l0 = longitudes_[k];
      const double l1 = longitudes_[k + 1];
      const double from = std::fmax(l0, lambda1);
      const double to = std::fmin(l1, lambda2);
      if (!(from < to)) continue;
      const double dt = days_[k + 1] - days_[k];
      const auto w_at = [&](double l) { return values_[k] + (values_[k + 1] - values_[k]) * (l - l0) / (l1 - l0); };
      energy += 0.5 * (w_at(from) + w_at(to)) * dt * (to - from) / (l1 - l0);
    }
    return energy;
  }

  // The energy of the caloric summer: the level that leaves half the year at or above it
  // by bisection, then the half year's energy.
  double caloric_summer() const {
    double low = 0;
    double high = 0;
    for (double w : values_) high = std::fmax(high, w);
    for (int i = 0; i < 100; ++i) {
      const double middle = 0.5 * (low + high);
      (at_or_above(middle).days > 0.5 * year_days ? low : high) = middle;
    }
    return at_or_above(low).energy;
  }

 private:
  std::vector<double> days_;
  std::vector<double> longitudes_;
  std::vector<double> values_;
};

}  // namespace kerbonix::testing
