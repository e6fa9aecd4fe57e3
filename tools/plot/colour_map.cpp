// Nine anchors, linearly interpolated in sRGB.
#include "plot/colour_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace kerbonix::plot {
namespace {

// Maps a fraction from 0 to 1 to a "#rrggbb" text by blending the two nearest of nine evenly
// spaced anchors. Components stay doubles on a scale of 0 to 255 until hex rounds them.
struct Rgb {
  double r, g, b;
};

constexpr std::array<Rgb, colour_anchor_count> anchors = {{{68, 1, 84},
                                                           {72, 40, 120},
                                                           {62, 74, 137},
                                                           {49, 104, 142},
                                                           {38, 130, 142},
                                                           {31, 158, 137},
                                                           {53, 183, 121},
                                                           {110, 206, 88},
                                                           {253, 231, 37}}};

// Eight characters hold "#", six digits and the terminator, which fits only components from 0 to
// 255: {68, 1, 84} gives "#440154".
std::string hex(const Rgb& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(c.r)),
                static_cast<int>(std::lround(c.g)), static_cast<int>(std::lround(c.b)));
  return text;
}

}  // namespace

std::string colour_at(double fraction) {
  // NaN is replaced first, since clamp would let it through to the integer cast. The result runs
  // from 0 to 8: 0.3 gives 2.4, which is anchor 2 and 0.4 of the way to anchor 3.
  const double position = std::clamp(std::isnan(fraction) ? 0.0 : fraction, 0.0, 1.0) * (anchors.size() - 1);
  // Capped at 7 so that below + 1 exists. A fraction of 1 gives position 8, below 7 and t = 1,
  // which is exactly the last anchor.
  const std::size_t below = std::min(static_cast<std::size_t>(position), anchors.size() - 2);
  const double t = position - static_cast<double>(below);
  const Rgb& a = anchors[below];
  const Rgb& b = anchors[below + 1];
  return hex({a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t});
}

// The index is not checked and must lie from 0 to colour_anchor_count - 1.
std::string colour_anchor(int index) { return hex(anchors[index]); }

}  // namespace kerbonix::plot
