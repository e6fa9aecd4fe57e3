// Columns are found by position in the x range; points of one column that
// follow each other form one group, of which the extremes are kept.
#include "plot/series.h"

#include <algorithm>
#include <cmath>

namespace kerbonix::plot {
namespace {

// Prepares samples for drawing: split_into_runs and missing_ends apply the same test for finite
// values, and decimate thins a run by grouping neighbours with column_of and passing each group to
// keep_extremes. Columns run from 0 to columns - 1, and the clamp puts x_max into the last one:
// for 0 to 10 in 5 columns, x = 10 gives 5, clamped to 4. A range without width puts every point
// in column 0.
int column_of(double x, double x_min, double x_max, int columns) {
  if (!(x_max > x_min)) return 0;
  const double column = std::floor((x - x_min) / (x_max - x_min) * columns);
  return static_cast<int>(std::clamp(column, 0.0, static_cast<double>(columns - 1)));
}

void keep_extremes(PointRun::const_iterator first, PointRun::const_iterator last, PointRun& kept) {
  const auto [lowest, highest] =
      std::minmax_element(first, last, [](const Point& a, const Point& b) { return a.y < b.y; });
  // A single point or a flat group gives one point, the first of the group.
  if (lowest->y == highest->y) {
    kept.push_back(*lowest);
  } else {
    // std::min and std::max compare the iterators here, not the points, so the extreme that occurs
    // first is stored first: of y values 3, 9, 1 the 9 goes before the 1.
    kept.push_back(*std::min(lowest, highest));
    kept.push_back(*std::max(lowest, highest));
  }
}

}  // namespace

std::vector<PointRun> split_into_runs(const std::vector<Sample>& samples) {
  // The last run is the open one and the only one that can be empty: several gaps in a row open
  // just one new run, and a run still empty at the end is removed.
  std::vector<PointRun> runs(1);
  for (const Sample& sample : samples) {
    if (std::isfinite(sample.x) && std::isfinite(sample.y)) {
      runs.back().push_back({sample.x, sample.y});
    } else if (!runs.back().empty()) {
      runs.emplace_back();
    }
  }
  if (runs.back().empty()) runs.pop_back();
  return runs;
}

MissingEnds missing_ends(const std::vector<Sample>& samples) {
  const auto has_value = [](const Sample& sample) { return std::isfinite(sample.x) && std::isfinite(sample.y); };
  const auto first_value = std::find_if(samples.begin(), samples.end(), has_value);
  if (first_value == samples.end()) return {};
  // base() of the reverse iterator points just past the last sample with a value, which is where
  // the range after it begins.
  const auto last_value = std::find_if(samples.rbegin(), samples.rend(), has_value).base();
  const auto range = [](auto first, auto last) {
    MissingRange missing;
    for (auto sample = first; sample != last; ++sample) {
      if (!std::isfinite(sample->x)) continue;
      if (missing.count++ == 0) missing.first = sample->x;
      missing.last = sample->x;
    }
    return missing;
  };
  return {range(samples.begin(), first_value), range(last_value, samples.end())};
}

PointRun decimate(const PointRun& run, double x_min, double x_max, int columns) {
  PointRun kept;
  auto group_start = run.begin();
  while (group_start != run.end()) {
    const int column = column_of(group_start->x, x_min, x_max, columns);
    // The first point of a group always matches its own column, so group_end lies beyond
    // group_start and the outer loop moves on.
    const auto group_end = std::find_if(group_start, run.end(), [&](const Point& point) {
      return column_of(point.x, x_min, x_max, columns) != column;
    });
    keep_extremes(group_start, group_end, kept);
    group_start = group_end;
  }
  return kept;
}

}  // namespace kerbonix::plot
