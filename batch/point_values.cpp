// Dates outermost, then the settings that the files hold as axes, then the places, as
// the points of a chunk are laid out: each date and each value of those settings is one
// box of places for the row.
#include "batch/point_values.h"

#include <optional>
#include <span>
#include <vector>

#include "quantities/date_values.h"

namespace kerbonix::batch {

PointValues::PointValues(const QuantityRow& quantity, const QuantitySettings& settings, const Grid& grid,
                         const OrbitSource& orbits, double so)
    : quantity_(quantity),
      settings_(settings),
      listed_(listed_settings(quantity)),
      grid_(grid),
      orbits_(orbits),
      so_(so) {}

ValueNotes PointValues::compute(const Chunk& chunk, double* out) const {
  static const std::vector<double> no_axis{0.0};
  // Dimension 1 + s holds listed setting s, dimension 1 + listed + p place axis p.
  const std::size_t listed = listed_.size();
  std::span<const double> place_values[3];
  for (std::size_t p = 0; p < 3; ++p) {
    const std::size_t d = 1 + listed + p;
    const std::vector<double>& values = listed + p < grid_.places.size() ? grid_.places[listed + p].values : no_axis;
    place_values[p] = d < grid_dimensions ? std::span(values).subspan(chunk.start[d], chunk.count[d])
                                          : std::span<const double>(no_axis);
  }
  std::size_t per_box = 1, boxes = 1;
  for (std::size_t d = 1; d < grid_dimensions; ++d) (d <= listed ? boxes : per_box) *= chunk.count[d];
  const std::size_t n = chunk.point_count();
  ValueNotes notes;
  std::vector<std::size_t> unconverged;
  for (std::size_t t = 0; t < chunk.count[0]; ++t) {
    const std::size_t date = chunk.start[0] + t;
    const std::optional<Orbit> orbit = orbits_.orbit_at(grid_.has_time ? grid_.time.values[date] : 0.0);
    if (!orbit) notes.add_without_orbit(date, boxes * per_box);
    for (std::size_t b = 0; b < boxes; ++b) {
      // The grid index of every dimension of the box's first point, the last listed fastest.
      GridBox index{date};
      QuantitySettings settings = settings_;
      for (std::size_t s = listed, rest = b; s-- > 0; rest /= chunk.count[1 + s]) {
        index[1 + s] = chunk.start[1 + s] + rest % chunk.count[1 + s];
        settings[listed_[s]] = grid_.places[s].values[index[1 + s]];
      }
      unconverged.clear();
      const std::size_t offset = (t * boxes + b) * per_box;
      date_values(quantity_, orbit ? &*orbit : nullptr, {place_values[0], place_values[1], place_values[2]}, settings,
                  so_, out + offset, n, &unconverged);
      for (std::size_t k : unconverged) {
        GridBox point = index;
        for (std::size_t d = grid_dimensions, rest = k; d-- > 1 + listed; rest /= chunk.count[d]) {
          point[d] = chunk.start[d] + rest % chunk.count[d];
        }
        notes.add_unconverged(point, out[offset + k]);
      }
    }
  }
  return notes;
}

}  // namespace kerbonix::batch
