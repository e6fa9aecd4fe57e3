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
// recognise integrates to the last stage. The integrals over the year cost a fraction of
// a millisecond each.
std::size_t points_of_cost(CostClass cost) {
  switch (cost) {
    case CostClass::monthly:
      return 64;
    case CostClass::integral:
      return 8;
    case CostClass::point:
      return 16384;
    case CostClass::date:
      break;
  }
  return 4096;
}

// The series cost up to a quarter of a millisecond a date.
constexpr std::size_t series_dates_per_chunk = 16;

}  // namespace

std::size_t chunk_target(CostClass cost, const GridBox& extents, bool series_orbits) {
  const std::size_t target = points_of_cost(cost);
  if (!series_orbits) return target;
  return std::min(target, series_dates_per_chunk * extents[1] * extents[2] * extents[3]);
}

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
