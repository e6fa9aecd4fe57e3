// A plotted series: the unbroken runs of finite samples, and their reduction
// to what a plot of a given pixel width can show.
#pragma once

#include <cstddef>
#include <vector>

#include "plot/menu_output_file.h"

namespace kerbonix::plot {

struct Point {
  double x;
  double y;
};

using PointRun = std::vector<Point>;

// The samples split at every missing or non-finite value; no run is empty.
std::vector<PointRun> split_into_runs(const std::vector<Sample>& samples);

// Samples without a value at one end of a series: how many, and their first and last x.
struct MissingRange {
  std::size_t count = 0;
  double first = 0;
  double last = 0;
};

struct MissingEnds {
  MissingRange before;  // before the first sample that has a value
  MissingRange after;   // after the last one
};

// The samples with a finite x and no finite value at each end; none at all when no
// sample has a value.
MissingEnds missing_ends(const std::vector<Sample>& samples);

// The run reduced to at most two points per pixel column of [x_min, x_max]:
// the minimum and the maximum of each column's consecutive points, in the
// order they occur, so that no peak is lost.
PointRun decimate(const PointRun& run, double x_min, double x_max, int columns);

}  // namespace kerbonix::plot
