// The four points of a turn where the sine of the longitude reaches +-cos(latitude) /
// sin(obliquity), repeated over every turn of the interval.
#include "astro/polar_boundaries.h"

#include <algorithm>
#include <cmath>

#include "astro/angle_constants.h"

namespace kerbonix {

std::vector<double> polar_boundaries_between(double lambda1, double lambda2, const SunOrbit& sun, double latitude) {
  std::vector<double> within_turn;
  const double ratio = std::cos(latitude) / std::sin(sun.obliquity);
  for (double sine : {ratio, -ratio}) {
    if (!(std::fabs(sine) <= 1)) continue;
    const double a = std::asin(sine);
    within_turn.push_back(a);
    within_turn.push_back(pi - a);
  }
  std::vector<double> boundaries;
  if (within_turn.empty() || !(lambda1 < lambda2)) return boundaries;
  const double first_turn = std::floor(lambda1 / (2 * pi)) - 1;
  for (double turn = first_turn; turn * (2 * pi) - pi < lambda2; ++turn) {
    for (double a : within_turn) {
      const double lambda = a + turn * (2 * pi);
      if (lambda1 < lambda && lambda < lambda2) boundaries.push_back(lambda);
    }
  }
  std::sort(boundaries.begin(), boundaries.end());
  boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
  return boundaries;
}

}  // namespace kerbonix
