// The turning points: each smooth piece of the year is sampled every degree or finer,
// and every sample that is a local maximum or minimum is refined by golden-section search
// on its two neighbouring steps. The crossings of a level: Brent's method in each segment.
#include "astro/daily_insolation_year.h"

#include <algorithm>
#include <cmath>

#include "astro/angle_constants.h"
#include "astro/bracketed_root.h"
#include "astro/golden_section.h"
#include "astro/polar_boundaries.h"

namespace kerbonix {

namespace {

constexpr double sample_step = pi / 180;
constexpr int least_samples = 8;
constexpr double turning_point_width = 1e-10;
constexpr double crossing_width = 1e-14;

}  // namespace

DailyInsolationYear::DailyInsolationYear(const SunOrbit& sun, double latitude, double so)
    : sun_(sun), latitude_(latitude), so_(so), fixed_(daily_fixed_terms(sun, latitude, so)) {
  std::vector<double> pieces = polar_boundaries_between(0.0, 2 * pi, sun, latitude);
  pieces.insert(pieces.begin(), 0.0);
  pieces.push_back(2 * pi);
  ends_ = pieces;
  const auto w = [this](double lambda) { return at(lambda); };
  const auto minus_w = [this](double lambda) { return -at(lambda); };
  for (std::size_t p = 0; p + 1 < pieces.size(); ++p) {
    const double start = pieces[p];
    const double length = pieces[p + 1] - start;
    const int n = std::max(least_samples, static_cast<int>(std::ceil(length / sample_step)));
    std::vector<double> x(n + 1);
    std::vector<double> v(n + 1);
    for (int j = 0; j <= n; ++j) {
      x[j] = j == n ? pieces[p + 1] : start + length * j / n;
      v[j] = at(x[j]);
    }
    for (int j = 0; j <= n; ++j) {
      const int left = std::max(j - 1, 0);
      const int right = std::min(j + 1, n);
      const bool peak = v[left] <= v[j] && v[right] <= v[j] && (v[left] < v[j] || v[right] < v[j]);
      const bool trough = v[left] >= v[j] && v[right] >= v[j] && (v[left] > v[j] || v[right] > v[j]);
      if (peak) ends_.push_back(golden_section_maximum(w, x[left], x[right], turning_point_width));
      if (trough) ends_.push_back(golden_section_maximum(minus_w, x[left], x[right], turning_point_width));
    }
  }
  std::sort(ends_.begin(), ends_.end());
  ends_.erase(std::unique(ends_.begin(), ends_.end()), ends_.end());
  values_.reserve(ends_.size());
  for (double lambda : ends_) values_.push_back(at(lambda));
}

double DailyInsolationYear::at(double lambda) const { return at_least_zero(daily_insolation(lambda, fixed_)); }

double DailyInsolationYear::largest() const { return *std::max_element(values_.begin(), values_.end()); }

std::vector<LongitudeInterval> DailyInsolationYear::at_or_above(double level) const {
  std::vector<LongitudeInterval> parts;
  const auto add = [&parts](double from, double to) {
    if (!parts.empty() && parts.back().to == from) {
      parts.back().to = to;
    } else {
      parts.push_back({from, to});
    }
  };
  const auto excess = [this, level](double lambda) { return at(lambda) - level; };
  for (std::size_t i = 0; i + 1 < ends_.size(); ++i) {
    const double a = ends_[i];
    const double b = ends_[i + 1];
    const bool a_above = values_[i] >= level;
    const bool b_above = values_[i + 1] >= level;
    if (a_above && b_above) {
      add(a, b);
    } else if (a_above || b_above) {
      const double crossing = bracketed_root(excess, a, b, values_[i] - level, values_[i + 1] - level, crossing_width);
      if (a_above) {
        add(a, crossing);
      } else {
        add(crossing, b);
      }
    }
  }
  return parts;
}

}  // namespace kerbonix
