// What a grid file records of the run that made it, besides the program: where the
// orbits come from and their publication, how the run was asked for, the solar
// constant, the orbit given and the calendar; all that the values depend on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "output_format/grid_attribute.h"
#include "quantities/quantity.h"
#include "series/bundled_solutions.h"

namespace kerbonix::batch {

// One orbit as given: the eccentricity, the obliquity and the longitude of perihelion
// from the moving equinox (degrees).
struct GivenElements {
  double eccentricity;
  double obliquity_deg;
  double perihelion_deg;
};

struct RunRecord {
  std::string solution;                     // how the orbits were obtained
  const BundledSolution* series = nullptr;  // the series they are summed from, if any
  std::string history;                      // how the run was asked for
  double so = 0.0;
  std::optional<GivenElements> given;  // the orbit given, if any
};

std::vector<GridAttribute> run_attributes(const RunRecord& record, const QuantityRow& row,
                                          const QuantitySettings& settings);

}  // namespace kerbonix::batch
