// The colours of a heat map: a scale from dark blue through green to yellow that stays
// readable in grey and for colour-blind readers, and the grey of a missing value.
#pragma once

#include <string>

namespace kerbonix::plot {

inline constexpr const char* missing_value_colour = "#c8c8c8";

// The colour at a fraction of the scale (0 to 1, clamped), as "#rrggbb".
std::string colour_at(double fraction);

// The scale's anchor colours, evenly spaced from 0 to 1, for a gradient.
inline constexpr int colour_anchor_count = 9;
std::string colour_anchor(int index);

}  // namespace kerbonix::plot
