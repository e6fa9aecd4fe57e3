// Each square's corners above or below the level give its case; the crossing on each
// edge is placed by linear interpolation, and a saddle is split by the square's mean.
#include "plot/contour_lines.h"

#include <cmath>

namespace kerbonix::plot {

std::vector<ContourSegment> contour_segments(const std::vector<double>& xs, const std::vector<double>& ys,
                                             const std::vector<double>& values, double level) {
  std::vector<ContourSegment> segments;
  const std::size_t nx = xs.size();
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    for (std::size_t i = 0; i + 1 < nx; ++i) {
      // Corners counter-clockwise from (i, j): their coordinates and values.
      const double cx[4] = {xs[i], xs[i + 1], xs[i + 1], xs[i]};
      const double cy[4] = {ys[j], ys[j], ys[j + 1], ys[j + 1]};
      const double v[4] = {values[j * nx + i], values[j * nx + i + 1], values[(j + 1) * nx + i + 1],
                           values[(j + 1) * nx + i]};
      if (std::isnan(v[0]) || std::isnan(v[1]) || std::isnan(v[2]) || std::isnan(v[3])) continue;
      bool above[4];
      int count = 0;
      for (int k = 0; k < 4; ++k) count += (above[k] = v[k] >= level);
      if (count == 0 || count == 4) continue;
      // The crossing on edge k, from corner k to corner k + 1.
      const auto crossing = [&](int k, double& x, double& y) {
        const int next = (k + 1) % 4;
        const double t = (level - v[k]) / (v[next] - v[k]);
        x = cx[k] + (cx[next] - cx[k]) * t;
        y = cy[k] + (cy[next] - cy[k]) * t;
      };
      std::vector<int> edges;
      for (int k = 0; k < 4; ++k) {
        if (above[k] != above[(k + 1) % 4]) edges.push_back(k);
      }
      if (edges.size() == 4) {
        // A saddle: join the crossings around the corners that the mean separates.
        const bool centre_above = (v[0] + v[1] + v[2] + v[3]) / 4 >= level;
        edges = above[0] == centre_above ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{3, 0, 1, 2};
      }
      for (std::size_t e = 0; e + 1 < edges.size(); e += 2) {
        ContourSegment segment{};
        crossing(edges[e], segment.x1, segment.y1);
        crossing(edges[e + 1], segment.x2, segment.y2);
        segments.push_back(segment);
      }
    }
  }
  return segments;
}

}  // namespace kerbonix::plot
