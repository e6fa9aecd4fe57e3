// Dates outermost, as the points of a chunk are laid out.
#include "batch/point_values.h"

#include <optional>
#include <span>
#include <vector>

#include "quantities/date_values.h"

namespace kerbonix::batch {

PointValues::PointValues(const QuantityRow& quantity, const QuantitySettings& settings, const Grid& grid,
                         const OrbitSource& orbits, double so)
    : quantity_(quantity), settings_(settings), grid_(grid), orbits_(orbits), so_(so) {}

ValueNotes PointValues::compute(const Chunk& chunk, double* out) const {
  static const std::vector<double> no_axis{0.0};
  const std::vector<double>& first = grid_.places.size() > 0 ? grid_.places[0].values : no_axis;
  const std::vector<double>& second = grid_.places.size() > 1 ? grid_.places[1].values : no_axis;
  const std::vector<double>& third = grid_.places.size() > 2 ? grid_.places[2].values : no_axis;
  const std::span<const double> first_values = std::span(first).subspan(chunk.start[1], chunk.count[1]);
  const std::span<const double> second_values = std::span(second).subspan(chunk.start[2], chunk.count[2]);
  const std::span<const double> third_values = std::span(third).subspan(chunk.start[3], chunk.count[3]);
  const std::size_t n = chunk.point_count();
  const std::size_t per_date = chunk.count[1] * chunk.count[2] * chunk.count[3];
  ValueNotes notes;
  std::vector<std::size_t> unconverged;
  for (std::size_t t = 0; t < chunk.count[0]; ++t) {
    const std::size_t date = chunk.start[0] + t;
    const std::optional<Orbit> orbit = orbits_.orbit_at(grid_.has_time ? grid_.time.values[date] : 0.0);
    if (!orbit) notes.add_without_orbit(date, per_date);
    unconverged.clear();
    date_values(quantity_, orbit ? &*orbit : nullptr, {first_values, second_values, third_values}, settings_, so_,
                out + t * per_date, n, &unconverged);
    for (std::size_t k : unconverged) {
      const std::size_t inner = chunk.count[2] * chunk.count[3];
      notes.add_unconverged({date, chunk.start[1] + k / inner, chunk.start[2] + k % inner / chunk.count[3],
                             chunk.start[3] + k % chunk.count[3]},
                            out[t * per_date + k]);
    }
  }
  return notes;
}

}  // namespace kerbonix::batch
