// The values of the grid points of one chunk: the orbit of each date once, then the
// quantity's row at every place of the chunk, into a buffer the caller owns. The grid's
// first place axes are the settings that the files hold as axes, in the row's order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "batch/grid.h"
#include "batch/orbit_source.h"
#include "batch/value_notes.h"
#include "quantities/quantity.h"

namespace kerbonix::batch {

class PointValues {
 public:
  PointValues(const QuantityRow& quantity, const QuantitySettings& settings, const Grid& grid,
              const OrbitSource& orbits, double so);

  std::size_t field_count() const { return quantity_.fields.size(); }
  CostClass cost() const { return quantity_.cost; }

  // Writes the chunk's values, field after field, each field's values in point order
  // (field f of point p at out[f * chunk.point_count() + p]). Returns the notes of the
  // chunk's points: those without an orbit, and the monthly integrations that did not
  // converge.
  ValueNotes compute(const Chunk& chunk, double* out) const;

 private:
  const QuantityRow& quantity_;
  QuantitySettings settings_;    // those the files hold as axes set point by point
  std::vector<Setting> listed_;  // the settings of the first place axes of the grid
  const Grid& grid_;
  const OrbitSource& orbits_;
  double so_;
};

}  // namespace kerbonix::batch
