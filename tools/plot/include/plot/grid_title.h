// The title of a chart of a grid: what is drawn, and where the grid was fixed.
#pragma once

#include <string>
#include <vector>

#include "plot/grid_view.h"

namespace kerbonix::plot {

// The phrases of the axes held at one value, in their order, as value_phrase writes
// them: "65° N", "date -21 kyr"; the two ends of an interval held together read as one
// phrase where it begins, "0° to 180°".
std::vector<std::string> fixed_phrases(const std::vector<FixedAxis>& fixed);

// Phrases one after another: "65° N, date -21 kyr".
std::string joined_phrases(const std::vector<std::string>& phrases);

// "Insolation, 65° N, date -21 kyr": the quantity, then the phrases of the fixed axes.
std::string grid_title(const ValueQuantity& quantity, const std::vector<FixedAxis>& fixed);

}  // namespace kerbonix::plot
