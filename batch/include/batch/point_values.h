// The values of the grid points of one chunk: the orbit of each date once, then the
// quantity's function of the core at every place, into a buffer the caller owns.
#pragma once

#include <cstddef>
#include <cstdint>

#include "batch/grid.h"
#include "batch/orbit_source.h"
#include "batch/quantity.h"

namespace kerbonix::batch {

// The five orbital values of the orbit quantity.
struct OrbitalElements {
  double eccentricity;
  double obliquity_deg;
  double perihelion_deg;  // of the Earth, from the moving equinox, in [0, 360)
  double climatic_precession;
  double general_precession_deg;  // not reduced
};

OrbitalElements orbital_elements(const Orbit& orbit);

class PointValues {
 public:
  PointValues(Quantity quantity, const QuantitySettings& settings, const Grid& grid, const OrbitSource& orbits,
              double so);

  std::size_t field_count() const;

  // Writes the chunk's values, field after field, each field's values in point order
  // (field f of point p at out[f * chunk.point_count() + p]). Returns how many monthly
  // integrations did not converge, months of polar night apart.
  std::uint64_t compute(const Chunk& chunk, double* out) const;

 private:
  // Calls point(orbit, first place value, second place value, p) for every point p of
  // the chunk that has an orbit.
  template <class Point>
  void each_point(const Chunk& chunk, double* out, Point&& point) const;

  Quantity quantity_;
  QuantitySettings settings_;
  const Grid& grid_;
  const OrbitSource& orbits_;
  double so_;
};

}  // namespace kerbonix::batch
