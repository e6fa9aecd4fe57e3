// Contour lines of a field sampled on a rectilinear grid, by marching squares.
#pragma once

#include <vector>

namespace kerbonix::plot {

struct ContourSegment {
  double x1, y1, x2, y2;  // in the grid's coordinates
};

// The segments where the field crosses level, between the grid points (xs[i], ys[j])
// with values[j * xs.size() + i]; squares with a missing value give none.
std::vector<ContourSegment> contour_segments(const std::vector<double>& xs, const std::vector<double>& ys,
                                             const std::vector<double>& values, double level);

}  // namespace kerbonix::plot
