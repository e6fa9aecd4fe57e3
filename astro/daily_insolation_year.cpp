// The turning points: the slope of the daily insolation, which is continuous over the
// year (polar day and night begin and end smoothly), is sampled at the days every
// latitude of the date shares; a step whose ends' slopes differ in sign holds a turning
// point, found by Brent's method on the slope, and a step whose cubic through the ends'
// values and slopes may turn twice is halved until it shows its turning points or
// proves to hold none. The crossings of a level: Newton's method on each segment, kept
// inside the segment's bracket by halving.
#include "astro/daily_insolation_year.h"

#include <algorithm>
#include <cmath>

#include "astro/angle_constants.h"
#include "astro/bracketed_root.h"
#include "astro/polar_boundaries.h"

namespace kerbonix {

namespace {

constexpr double turning_point_width = 1e-9;
constexpr double crossing_width = 1e-14;
constexpr int halvings = 6;

struct Sample {
  double lambda;
  DailyValue daily;
};

bool opposite(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

// Whether the cubic with these end values and slopes over a step of length h has a
// slope of the other sign, or zero, somewhere inside while both ends' slopes share a sign.
bool may_turn_twice(const Sample& left, const Sample& right) {
  const double h = right.lambda - left.lambda;
  const double d0 = h * left.daily.slope;
  const double d1 = h * right.daily.slope;
  if (d0 == 0 || d1 == 0 || opposite(d0, d1)) return false;
  const double rise = right.daily.value - left.daily.value;
  // p'(t) = d0 + 2 b t + 3 c t^2 on [0, 1].
  const double b = 3 * rise - 2 * d0 - d1;
  const double c = d0 + d1 - 2 * rise;
  if (c == 0) return false;
  const double vertex = -b / (3 * c);
  if (!(vertex > 0 && vertex < 1)) return false;
  const double least = d0 + 2 * b * vertex + 3 * c * vertex * vertex;
  return !opposite(least, d0) || least == 0;
}

}  // namespace

DailyInsolationYear::DailyInsolationYear(YearIntegrals& year, double latitude)
    : year_(year), place_(year_place(latitude)) {
  ends_ = polar_boundaries_between(0.0, 2 * pi, year.sun(), latitude);
  ends_.insert(ends_.begin(), 0.0);
  ends_.push_back(2 * pi);
  const auto slope = [this](double lambda) { return at(lambda).slope; };
  const auto add_turning_point = [&](const Sample& left, const Sample& right) {
    ends_.push_back(
        bracketed_root(slope, left.lambda, right.lambda, left.daily.slope, right.daily.slope, turning_point_width));
  };
  const auto sample_at = [this](double lambda) { return Sample{lambda, at(lambda)}; };
  // Looks into one step, halving it while it may hide two turning points.
  const auto look_into = [&](const Sample& left, const Sample& right, int depth, auto& self) -> void {
    if (opposite(left.daily.slope, right.daily.slope)) {
      add_turning_point(left, right);
    } else if (depth < halvings && may_turn_twice(left, right)) {
      const Sample middle = sample_at(0.5 * (left.lambda + right.lambda));
      self(left, middle, depth + 1, self);
      self(middle, right, depth + 1, self);
    }
  };
  const std::span<const OrbitDay> days = year.samples();
  Sample previous{0.0, daily_value(days[0], place_)};
  for (std::size_t j = 1; j < days.size(); ++j) {
    const double lambda = j + 1 == days.size() ? 2 * pi : 2 * pi * static_cast<double>(j) / YearIntegrals::sample_count;
    const Sample next{lambda, daily_value(days[j], place_)};
    look_into(previous, next, 0, look_into);
    previous = next;
  }
  std::sort(ends_.begin(), ends_.end());
  ends_.erase(std::unique(ends_.begin(), ends_.end()), ends_.end());
  values_.reserve(ends_.size());
  for (double lambda : ends_) values_.push_back(at(lambda).value);
}

DailyValue DailyInsolationYear::at(double lambda) const { return daily_value(lambda, year_.orbit(), place_); }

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
  // The crossing in [a, b], where the excess over the level changes sign from ga to gb
  // (or one of them is zero: the bracket's own end).
  const auto crossing = [&](double a, double b, double ga, double gb) {
    if (ga == 0) return a;
    if (gb == 0) return b;
    double x = a + (b - a) * (ga / (ga - gb));
    for (int iteration = 0; iteration < 100; ++iteration) {
      const DailyValue daily = at(x);
      const double g = daily.value - level;
      if (g == 0) return x;
      if (opposite(g, gb)) {
        a = x;
      } else {
        b = x;
        gb = g;
      }
      double next = x - g / daily.slope;
      if (!(next > a && next < b)) next = 0.5 * (a + b);
      if (std::fabs(next - x) <= crossing_width || !(a < next && next < b)) return next;
      x = next;
    }
    return x;
  };
  for (std::size_t i = 0; i + 1 < ends_.size(); ++i) {
    const double a = ends_[i];
    const double b = ends_[i + 1];
    const bool a_above = values_[i] >= level;
    const bool b_above = values_[i + 1] >= level;
    if (a_above && b_above) {
      add(a, b);
    } else if (a_above || b_above) {
      const double x = crossing(a, b, values_[i] - level, values_[i + 1] - level);
      if (a_above) {
        add(a, x);
      } else {
        add(x, b);
      }
    }
  }
  return parts;
}

}  // namespace kerbonix
