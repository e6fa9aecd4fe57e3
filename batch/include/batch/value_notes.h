// What the end of a run says about its values: how many points have no orbit (NaN), and
// the monthly integrations that did not converge, the first of them by their place in
// the grid and the largest of their values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "batch/grid.h"
#include "quantities/quantity.h"

namespace kerbonix::batch {

struct ValueNotes {
  // How many of the points that did not converge the warning names.
  static constexpr std::size_t named_points = 3;

  std::uint64_t without_orbit = 0;                      // points
  std::optional<std::size_t> first_date_without_orbit;  // its index on the time axis
  std::uint64_t unconverged = 0;
  std::vector<GridBox> first_unconverged;  // grid indices, dates first; in grid order
  double largest_unconverged = -std::numeric_limits<double>::infinity();

  // The points of a date without an orbit, after those noted so far.
  void add_without_orbit(std::size_t date, std::uint64_t points);
  // One point that did not converge, after those noted so far.
  void add_unconverged(const GridBox& point, double value);
  // The notes of the points that follow these in the grid.
  void add(const ValueNotes& later);
};

// The lines for standard error, none when there is nothing to say. how_to_get_orbits
// ends the line of the points without an orbit.
std::vector<std::string> note_lines(const ValueNotes& notes, const Grid& grid, const QuantityRow& quantity,
                                    const std::string& how_to_get_orbits);

}  // namespace kerbonix::batch
