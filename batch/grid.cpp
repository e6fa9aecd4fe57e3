#include "batch/grid.h"

#include <algorithm>

namespace kerbonix::batch {

GridBox Grid::extents() const {
  GridBox extents{has_time ? time.values.size() : 1, 1, 1, 1};
  for (std::size_t i = 0; i < places.size(); ++i) extents[i + 1] = places[i].values.size();
  return extents;
}

std::uint64_t Grid::point_count() const {
  const auto e = extents();
  return static_cast<std::uint64_t>(e[0]) * e[1] * e[2] * e[3];
}

std::array<const Axis*, grid_dimensions> Grid::dimension_axes() const {
  std::array<const Axis*, grid_dimensions> axes{has_time ? &time : nullptr, nullptr, nullptr, nullptr};
  for (std::size_t i = 0; i < places.size(); ++i) axes[i + 1] = &places[i];
  return axes;
}

namespace {

// Monthly values vary most in cost: a month of polar night that the core does not
// recognise integrates to the last stage. The integrals over the year cost 1 to 20
// microseconds each, and the latitudes of a date in one chunk share their orbit's terms.
std::size_t points_of_cost(CostClass cost) {
  switch (cost) {
    case CostClass::monthly:
      return 64;
    case CostClass::integral:
      return 256;
    case CostClass::point:
      return 16384;
    case CostClass::date:
      break;
  }
  return 4096;
}

// The series cost up to a quarter of a millisecond a date.
constexpr std::size_t series_dates_per_chunk = 16;

// Seconds a point takes on one thread, a little above what this machine measures: a
// date's value 1 us, a daily value 25 ns, an integral over the year 20 us, a month 50 us.
double point_seconds(CostClass cost) {
  switch (cost) {
    case CostClass::monthly:
      return 50e-6;
    case CostClass::integral:
      return 20e-6;
    case CostClass::point:
      return 25e-9;
    case CostClass::date:
      break;
  }
  return 1e-6;
}

// A date of the longer series takes 0.2 ms.
constexpr double series_date_seconds = 2e-4;

}  // namespace

std::size_t chunk_target(CostClass cost, const GridBox& extents, bool series_orbits) {
  const std::size_t target = points_of_cost(cost);
  if (!series_orbits) return target;
  return std::min(target, series_dates_per_chunk * extents[1] * extents[2] * extents[3]);
}

GridBox storage_chunk(const GridBox& extents) {
  GridBox chunk{1, 1, 1, 1};
  std::size_t inner = 1;
  int d = static_cast<int>(grid_dimensions) - 1;
  for (; d >= 0 && inner * extents[d] <= storage_chunk_values; --d) {
    chunk[d] = extents[d];
    inner *= extents[d];
  }
  if (d < 0) return chunk;
  const std::size_t n = extents[d];
  // The largest part that fits whose padding, parts x part - n, is at most n / 100.
  std::size_t part = std::max<std::size_t>(storage_chunk_values / inner, 1);
  while (part > 1 && ((n + part - 1) / part * part - n) * 100 > n) --part;
  chunk[d] = part;
  return chunk;
}

unsigned run_threads(CostClass cost, const GridBox& extents, bool series_orbits, unsigned asked) {
  const double dates = static_cast<double>(extents[0]);
  const double points = dates * static_cast<double>(extents[1] * extents[2] * extents[3]);
  const double seconds = points * point_seconds(cost) + (series_orbits ? dates * series_date_seconds : 0.0);
  return seconds < small_run_seconds ? 1 : asked;
}

std::size_t chunks_ahead_per_thread(CostClass cost) { return cost == CostClass::monthly ? 64 : 8; }

ChunkPlan::ChunkPlan(GridBox extents, std::size_t target_points) : extents_(extents) {
  // The outermost dimension whose inner rows fit in the target is split; the inner
  // dimensions stay whole.
  std::size_t inner = 1;
  split_ = static_cast<int>(grid_dimensions) - 1;
  while (split_ > 0 && inner * extents_[split_] <= target_points) inner *= extents_[split_--];
  per_chunk_ = std::clamp<std::size_t>(target_points / inner, 1, std::max<std::size_t>(extents_[split_], 1));
  parts_ = (extents_[split_] + per_chunk_ - 1) / per_chunk_;
  std::size_t outer = 1;
  for (int d = 0; d < split_; ++d) outer *= extents_[d];
  chunk_count_ = outer * parts_;
}

Chunk ChunkPlan::chunk(std::size_t index) const {
  Chunk chunk;
  std::size_t outer = index / parts_;
  const std::size_t part = index % parts_;
  for (int d = static_cast<int>(grid_dimensions) - 1; d >= 0; --d) {
    if (d > split_) {
      chunk.start[d] = 0;
      chunk.count[d] = extents_[d];
    } else if (d == split_) {
      chunk.start[d] = part * per_chunk_;
      chunk.count[d] = std::min(per_chunk_, extents_[d] - chunk.start[d]);
    } else {
      chunk.start[d] = outer % extents_[d];
      chunk.count[d] = 1;
      outer /= extents_[d];
    }
  }
  return chunk;
}

GridBox ChunkPlan::full_box() const {
  GridBox box{};
  for (int d = 0; d < static_cast<int>(grid_dimensions); ++d)
    box[d] = d < split_ ? 1 : d == split_ ? std::min(per_chunk_, extents_[d]) : extents_[d];
  return box;
}

}  // namespace kerbonix::batch
