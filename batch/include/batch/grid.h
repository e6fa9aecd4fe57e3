// The grid of a run: the dates (absent for an orbit given directly) and the place axes
// of the quantity, and its cutting into boxes of neighbouring points, the chunks that
// workers compute and the writer writes in order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "output_format/grid_files.h"
#include "quantities/quantity.h"

namespace kerbonix::batch {

// The dates and up to three place axes.
inline constexpr std::size_t grid_dimensions = 4;
using GridBox = std::array<std::size_t, grid_dimensions>;

struct Axis {
  GridAxis kind;
  std::vector<double> values;
};

// Points run with the dates outermost, then the place axes in order, the last fastest:
// the order of the CSV rows and of the NetCDF dimensions.
struct Grid {
  bool has_time = true;
  Axis time{GridAxis::time, {}};
  std::vector<Axis> places;  // the quantity's place axes, in its order

  // The extents, dates first; an absent axis counts 1.
  GridBox extents() const;
  std::uint64_t point_count() const;
  // The axis of each dimension, dates first; null for an absent one.
  std::array<const Axis*, grid_dimensions> dimension_axes() const;
};

// A box of the grid: the points start[d] <= i < start[d] + count[d] in each dimension.
struct Chunk {
  GridBox start{};
  GridBox count{};
  std::size_t point_count() const { return count[0] * count[1] * count[2] * count[3]; }
};

// Points per chunk for a quantity of that cost on a grid of those extents: a few
// milliseconds of work at most, and many more chunks than cores. When the orbits come
// from a series, whose dates cost as much as thousands of cheap points, a chunk holds a
// few dates at most.
std::size_t chunk_target(CostClass cost, const GridBox& extents, bool series_orbits);

// The storage chunk of a grid file: about storage_chunk_values values, whole rows of the
// inner dimensions where they fit, the dimension where they stop cut into equal parts
// that pad it by at most 1 % (a chunk of 45 latitudes of 181 would pad it by 24 %), the
// outer dimensions one at a time. Apart from the chunks of the computation.
inline constexpr std::size_t storage_chunk_values = 1 << 17;  // 1 MiB of doubles
GridBox storage_chunk(const GridBox& extents);

// The threads a run takes: one where the work that the cost class estimates for the grid
// (the dates' orbits and every point) stays below small_run_seconds on one thread, where
// starting threads and handing chunks between them costs more than it saves; else those
// asked for. The bytes are the same either way.
inline constexpr double small_run_seconds = 2e-3;
unsigned run_threads(CostClass cost, const GridBox& extents, bool series_orbits, unsigned asked);

// The most chunks a thread computes ahead of the writing: many where one chunk can cost
// a thousand times the others (a month integrated to its last stage), so that the other
// threads pass it; a few where the chunks cost alike, so that the memory of a long run
// stays that of a short one.
std::size_t chunks_ahead_per_thread(CostClass cost);

// The grid cut into boxes of at most `target_points` points, in the order of the
// points: whole rows of the inner dimensions where they fit, else slices of one. The
// cut depends on the grid and the target alone.
class ChunkPlan {
 public:
  ChunkPlan(GridBox extents, std::size_t target_points);

  std::size_t chunk_count() const { return chunk_count_; }
  Chunk chunk(std::size_t index) const;
  // The largest box: the extents of every chunk but the last along the split dimension.
  GridBox full_box() const;

 private:
  GridBox extents_;
  int split_ = 0;              // the dimension that chunks divide
  std::size_t per_chunk_ = 1;  // indices of the split dimension per chunk
  std::size_t parts_ = 1;      // chunks per row of the split dimension
  std::size_t chunk_count_ = 0;
};

}  // namespace kerbonix::batch
