// The turning points: the slope of the daily insolation, which is continuous over the
// year (polar day and night begin and end smoothly), is sampled at the days every
// latitude of the date shares; a step whose ends' slopes differ in sign holds a turning
// point, found by Brent's method on the slope, and a step whose cubic through the ends'
// values and slopes may turn twice is halved until it shows its turning points or
// proves to hold none. The crossings of a level: the segment's bracket narrowed to the
// step between shared days where the level is crossed, Newton's method from the root of
// the cubic through the step's ends (their values and slopes), kept inside the bracket
// by halving.
#include "astro/daily_insolation_year.h"

#include <algorithm>
#include <cmath>

#include "astro/angle_constants.h"
#include "astro/bracketed_root.h"
#include "astro/orbital_time.h"
#include "astro/polar_boundaries.h"

namespace kerbonix {

namespace {

constexpr double turning_point_width = 1e-9;
constexpr double crossing_width = 1e-14;
constexpr int halvings = 6;
// The last shared day ends the turn, where the last segment ends.
static_assert(YearIntegrals::sample_longitude(YearIntegrals::sample_count) == 2 * pi);

bool opposite(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

// Whether the cubic with these end values and slopes over a step of length h has a
// slope of the other sign, or zero, somewhere inside while both ends' slopes share a sign.
template <class Sample>
bool may_turn_twice(const Sample& left, const Sample& right) {
  const double h = right.lambda - left.lambda;
  const double d0 = h * left.daily.slope;
  const double d1 = h * right.daily.slope;
  if (d0 == 0 || d1 == 0 || opposite(d0, d1)) return false;
  const double rise = right.daily.value - left.daily.value;
  // p'(t) = d0 + 2 b t + 3 c t^2 on [0, 1].
  const double b = 3 * rise - 2 * d0 - d1;
  const double c = d0 + d1 - 2 * rise;
  // Its extremum, d0 - b^2 / (3 c) at t = -b / (3 c), is of the other sign than d0 or
  // zero only where c has d0's sign and b^2 >= 3 c d0; it lies inside where 0 < -b < 3 c
  // for c > 0, 0 > -b > 3 c for c < 0.
  if (d0 > 0 ? !(c > 0 && -b > 0 && -b < 3 * c) : !(c < 0 && -b < 0 && -b > 3 * c)) return false;
  return b * b >= 3 * c * d0;
}

// Where the cubic with these end values and slopes reaches level, between the ends whose
// values lie on both sides of it: Newton's method on the cubic from the straight line
// through the ends, the straight line's point where a step leaves the step.
template <class Sample>
double cubic_crossing(const Sample& left, const Sample& right, double level) {
  const double h = right.lambda - left.lambda;
  const double y0 = left.daily.value - level;
  const double y1 = right.daily.value - level;
  const double d0 = h * left.daily.slope;
  const double d1 = h * right.daily.slope;
  // p(t) = y0 + d0 t + b t^2 + c t^3 on [0, 1].
  const double b = 3 * (y1 - y0) - 2 * d0 - d1;
  const double c = d0 + d1 - 2 * (y1 - y0);
  const double straight = y0 / (y0 - y1);
  double t = straight;
  for (int iteration = 0; iteration < 2; ++iteration) {
    const double p = y0 + t * (d0 + t * (b + t * c));
    const double dp = d0 + t * (2 * b + t * 3 * c);
    const double next = t - p / dp;
    if (!(next > 0 && next < 1)) return left.lambda + h * straight;
    t = next;
  }
  return left.lambda + h * t;
}

// The cubic through the values and slopes f0 at x0 and f1 at x1, at x.
double cubic_between(double x0, const MeanAnomaly& f0, double x1, const MeanAnomaly& f1, double x) {
  const double h = x1 - x0;
  const double t = (x - x0) / h;
  const double u = 1 - t;
  return u * u * ((1 + 2 * t) * f0.value + t * h * f0.slope) + t * t * ((3 - 2 * t) * f1.value - u * h * f1.slope);
}

}  // namespace

DailyInsolationYear::DailyInsolationYear(YearIntegrals& year, double latitude)
    : year_(year), place_(year_place(latitude)) {
  std::vector<double> lambdas = polar_boundaries_between(0.0, 2 * pi, year.sun(), latitude);
  lambdas.insert(lambdas.begin(), 0.0);
  lambdas.push_back(2 * pi);
  // The last day the turning points' search evaluated: the point it returns.
  Sample last{0.0, {0.0, 0.0}};
  const auto slope = [&](double lambda) {
    last = {lambda, at(lambda)};
    return last.daily.slope;
  };
  std::vector<Sample> turning_points;
  const auto add_turning_point = [&](const Sample& left, const Sample& right) {
    const double lambda =
        bracketed_root(slope, left.lambda, right.lambda, left.daily.slope, right.daily.slope, turning_point_width);
    turning_points.push_back(last.lambda == lambda ? last : Sample{lambda, at(lambda)});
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
  samples_.reserve(days.size());
  samples_.push_back({0.0, daily_value(days[0], place_)});
  for (std::size_t j = 1; j < days.size(); ++j) {
    samples_.push_back({YearIntegrals::sample_longitude(static_cast<int>(j)), daily_value(days[j], place_)});
    look_into(samples_[j - 1], samples_[j], 0, look_into);
  }
  // The ends: the turn's own (shared days), the polar boundaries and the turning points.
  ends_.reserve(lambdas.size() + turning_points.size());
  ends_.push_back(samples_.front());
  for (std::size_t k = 1; k + 1 < lambdas.size(); ++k) ends_.push_back(sample_at(lambdas[k]));
  ends_.push_back(samples_.back());
  ends_.insert(ends_.end(), turning_points.begin(), turning_points.end());
  std::sort(ends_.begin(), ends_.end(), [](const Sample& a, const Sample& b) { return a.lambda < b.lambda; });
  ends_.erase(
      std::unique(ends_.begin(), ends_.end(), [](const Sample& a, const Sample& b) { return a.lambda == b.lambda; }),
      ends_.end());
}

DailyValue DailyInsolationYear::at(double lambda) const { return daily_value(lambda, year_.orbit(), place_); }

double DailyInsolationYear::largest() const {
  double top = 0.0;
  for (const Sample& end : ends_) top = std::max(top, end.daily.value);
  return top;
}

DailyInsolationYear::Step DailyInsolationYear::crossing_step(std::size_t i, double level) const {
  Step step{ends_[i], ends_[i + 1], -1, -1};
  const bool rising = step.left.daily.value < level;
  // The shared days inside the segment; the first of them on the far side of the level.
  const auto inside_from = std::upper_bound(samples_.begin(), samples_.end(), step.left.lambda,
                                            [](double lambda, const Sample& s) { return lambda < s.lambda; });
  const auto inside_to = std::lower_bound(inside_from, samples_.end(), step.right.lambda,
                                          [](const Sample& s, double lambda) { return s.lambda < lambda; });
  const auto far = std::partition_point(
      inside_from, inside_to, [&](const Sample& s) { return rising ? s.daily.value < level : s.daily.value >= level; });
  if (far != inside_to) {
    step.right = *far;
    step.right_day = far - samples_.begin();
  }
  if (far != inside_from) {
    step.left = *(far - 1);
    step.left_day = far - 1 - samples_.begin();
  }
  return step;
}

double DailyInsolationYear::crossing(std::size_t i, double level) const {
  const Step step = crossing_step(i, level);
  double a = step.left.lambda;
  double b = step.right.lambda;
  double gb = step.right.daily.value - level;
  if (step.left.daily.value == level) return a;
  if (gb == 0) return b;
  double x = cubic_crossing(step.left, step.right, level);
  if (!(x > a && x < b)) x = 0.5 * (a + b);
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
    // A Newton step within the width ends the search, also where it falls on the side of
    // the bracket that x has just become (the root within a rounding of x).
    if (std::fabs(next - x) <= crossing_width) return std::clamp(next, a, b);
    if (!(next > a && next < b)) next = 0.5 * (a + b);
    if (!(a < next && next < b)) return next;
    x = next;
  }
  return x;
}

template <class EndAt, class CrossingAt, class Add>
void DailyInsolationYear::for_each_part(double level, EndAt&& end_at, CrossingAt&& crossing_at, Add&& add) const {
  for (std::size_t i = 0; i + 1 < ends_.size(); ++i) {
    const bool a_above = ends_[i].daily.value >= level;
    const bool b_above = ends_[i + 1].daily.value >= level;
    if (a_above && b_above) {
      add(end_at(i), end_at(i + 1));
    } else if (a_above) {
      add(end_at(i), crossing_at(i));
    } else if (b_above) {
      add(crossing_at(i), end_at(i + 1));
    }
  }
}

std::vector<LongitudeInterval> DailyInsolationYear::at_or_above(double level) const {
  std::vector<LongitudeInterval> parts;
  for_each_part(
      level, [&](std::size_t j) { return ends_[j].lambda; }, [&](std::size_t i) { return crossing(i, level); },
      [&parts](double from, double to) {
        if (!parts.empty() && parts.back().to == from) {
          parts.back().to = to;
        } else {
          parts.push_back({from, to});
        }
      });
  return parts;
}

double DailyInsolationYear::estimated_days_at_or_above(double level) const {
  if (end_anomalies_.empty()) {
    end_anomalies_.reserve(ends_.size());
    for (const Sample& end : ends_) end_anomalies_.push_back(mean_anomaly_and_slope(end.lambda, year_.sun()));
  }
  const std::span<const MeanAnomaly> day_anomalies = year_.sample_anomalies();
  const auto anomaly_at = [&](std::ptrdiff_t day, std::size_t end) {
    return day < 0 ? end_anomalies_[end] : day_anomalies[static_cast<std::size_t>(day)];
  };
  double anomaly = 0.0;  // the mean anomaly swept at or above the level
  for_each_part(
      level, [&](std::size_t j) { return end_anomalies_[j].value; },
      [&](std::size_t i) {
        const Step step = crossing_step(i, level);
        const double lambda = cubic_crossing(step.left, step.right, level);
        return cubic_between(step.left.lambda, anomaly_at(step.left_day, i), step.right.lambda,
                             anomaly_at(step.right_day, i + 1), lambda);
      },
      [&anomaly](double from, double to) { anomaly += to - from; });
  return anomaly * year_days / (2 * pi);
}

}  // namespace kerbonix
