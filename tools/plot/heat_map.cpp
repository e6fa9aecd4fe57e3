// Contours come every 50 W/m² for insolation, every round step giving about ten lines
// for other values; fewer than two lines, or more than forty, do not help.
#include "plot/heat_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plot/grid_title.h"
#include "plot/nice_ticks.h"

namespace kerbonix::plot {
namespace {

constexpr double insolation_contour_step = 50;
constexpr int least_contours = 2;
constexpr int most_contours = 40;

// The group of each of n indices when they are merged into at most `most` groups.
std::vector<std::size_t> groups_of(std::size_t n, int most) {
  std::vector<std::size_t> group(n);
  const std::size_t count = std::min(n, static_cast<std::size_t>(most));
  for (std::size_t i = 0; i < n; ++i) group[i] = i * count / n;
  return group;
}

// The mean of the finite values; 0 when none is finite.
double finite_mean(const std::vector<double>& values) {
  double sum = 0;
  int finite = 0;
  for (double v : values) {
    if (std::isfinite(v)) {
      sum += v;
      ++finite;
    }
  }
  return finite == 0 ? 0.0 : sum / finite;
}

// The value farthest from the field's mean, the first of equals; NaN when none is finite.
double extreme_of(const std::vector<double>& values, double field_mean) {
  double chosen = std::numeric_limits<double>::quiet_NaN();
  double distance = -1;
  for (double v : values) {
    if (std::isfinite(v) && std::fabs(v - field_mean) > distance) {
      distance = std::fabs(v - field_mean);
      chosen = v;
    }
  }
  return chosen;
}

// The centres of the merged cells (means of their members) and their bounds, halfway
// between neighbouring grid values and half a spacing beyond the outer ones.
void merge_axis(const std::vector<double>& centres, const std::vector<std::size_t>& group, std::vector<double>& merged,
                std::vector<double>& edges) {
  const std::size_t n = centres.size();
  const auto bound = [&](std::size_t i) {  // between centres i - 1 and i
    if (i == 0) return centres[0] - 0.5 * (centres[1] - centres[0]);
    if (i == n) return centres[n - 1] + 0.5 * (centres[n - 1] - centres[n - 2]);
    return 0.5 * (centres[i - 1] + centres[i]);
  };
  const std::size_t count = group.back() + 1;
  merged.assign(count, 0.0);
  std::vector<int> members(count, 0);
  edges.assign(count + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    merged[group[i]] += centres[i];
    ++members[group[i]];
    if (i == 0 || group[i] != group[i - 1]) edges[group[i]] = bound(i);
  }
  edges[count] = bound(n);
  for (std::size_t g = 0; g < count; ++g) merged[g] /= members[g];
}

// The cells of the latitudes next to a pole end at it: half a spacing beyond 90° N would
// draw a row of the map above the pole.
void end_at_the_poles(GridAxis axis, std::vector<double>& edges) {
  if (axis != GridAxis::latitude) return;
  for (double& edge : edges) edge = std::clamp(edge, -90.0, 90.0);
}

void choose_contours(HeatMap& map, const ValueQuantity& quantity) {
  map.contour_step = quantity.unit == "W/m²" ? insolation_contour_step : nice_step((map.high - map.low) / 10);
  const double first = std::ceil(map.low / map.contour_step);
  const double last = std::floor(map.high / map.contour_step);
  if (!(map.high > map.low) || last - first + 1 < least_contours || last - first + 1 > most_contours) {
    map.contour_step = 0;
    return;
  }
  for (double multiple = first; multiple <= last; multiple += 1) {
    map.contour_levels.push_back(multiple * map.contour_step);
  }
}

}  // namespace

HeatMap build_heat_map(const GridView& view, const GridField& field, int columns, int rows) {
  HeatMap map;
  map.title = grid_title(view.quantity, view.fixed);
  map.value_title = quantity_title(view.quantity);
  map.value_unit = view.quantity.unit;
  map.x = field.x;
  map.y = field.y;
  const std::vector<std::size_t> x_group = groups_of(field.xs.size(), columns);
  const std::vector<std::size_t> y_group = groups_of(field.ys.size(), rows);
  merge_axis(field.xs, x_group, map.xs, map.x_edges);
  merge_axis(field.ys, y_group, map.ys, map.y_edges);
  end_at_the_poles(map.x, map.x_edges);
  end_at_the_poles(map.y, map.y_edges);

  const std::size_t nx = map.xs.size();
  std::vector<std::vector<double>> members(nx * map.ys.size());
  for (std::size_t j = 0; j < field.ys.size(); ++j) {
    for (std::size_t i = 0; i < field.xs.size(); ++i) {
      members[y_group[j] * nx + x_group[i]].push_back(field.values[j * field.xs.size() + i]);
    }
  }
  const double field_mean = finite_mean(field.values);
  map.values.reserve(members.size());
  map.low = std::numeric_limits<double>::infinity();
  map.high = -map.low;
  map.has_missing = false;
  for (const std::vector<double>& cell : members) {
    const double value = extreme_of(cell, field_mean);
    map.values.push_back(value);
    if (std::isfinite(value)) {
      map.low = std::min(map.low, value);
      map.high = std::max(map.high, value);
    } else {
      map.has_missing = true;
    }
  }
  choose_contours(map, view.quantity);
  return map;
}

}  // namespace kerbonix::plot
