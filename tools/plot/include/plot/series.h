// A plotted series: the unbroken runs of finite samples, and their reduction
// to what a plot of a given pixel width can show.
#pragma once

#include <vector>

#include "plot/output_file.h"

namespace kerbonix::plot {

struct Point {
  double x;
  double y;
};

using PointRun = std::vector<Point>;

// The samples split at every missing or non-finite value; no run is empty.
std::vector<PointRun> split_into_runs(const std::vector<Sample>& samples);

// The run reduced to at most two points per pixel column of [x_min, x_max]:
// the minimum and the maximum of each column's consecutive points, in the
// order they occur, so that no peak is lost.
PointRun decimate(const PointRun& run, double x_min, double x_max, int columns);

}  // namespace kerbonix::plot
