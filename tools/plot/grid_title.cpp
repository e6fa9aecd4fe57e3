// The fixed axes in the file's order; an interval's end joins the phrase of its beginning.
#include "plot/grid_title.h"

#include <algorithm>

namespace kerbonix::plot {
namespace {

// Builds a title from the quantity's name and the phrases of the fixed axes, separated by commas.
// fixed_phrases uses this lookup to learn whether both ends of a longitude interval are present;
// the pointers it gets lead into the caller's vector, which must not change meanwhile.
const FixedAxis* held(const std::vector<FixedAxis>& fixed, GridAxis kind) {
  const auto axis = std::find_if(fixed.begin(), fixed.end(), [&](const FixedAxis& a) { return a.kind == kind; });
  return axis == fixed.end() ? nullptr : &*axis;
}

}  // namespace

std::vector<std::string> fixed_phrases(const std::vector<FixedAxis>& fixed) {
  const FixedAxis* from = held(fixed, GridAxis::from_longitude);
  const FixedAxis* to = held(fixed, GridAxis::to_longitude);
  std::vector<std::string> phrases;
  for (const FixedAxis& axis : fixed) {
    // With both ends held at 0 and 90, the beginning yields "0° to 90°" and the end is skipped,
    // wherever it stands in the list. One end alone keeps its own phrase, such as "from 0°".
    if (from && to && axis.kind == GridAxis::from_longitude) {
      phrases.push_back(interval_phrase(from->value, to->value));
    } else if (!(from && to && axis.kind == GridAxis::to_longitude)) {
      phrases.push_back(value_phrase(axis.kind, axis.value));
    }
  }
  return phrases;
}

std::string joined_phrases(const std::vector<std::string>& phrases) {
  std::string text;
  for (const std::string& phrase : phrases) text += (text.empty() ? "" : ", ") + phrase;
  return text;
}

std::string grid_title(const ValueQuantity& quantity, const std::vector<FixedAxis>& fixed) {
  std::vector<std::string> phrases{quantity_name(quantity)};
  const std::vector<std::string> axes = fixed_phrases(fixed);
  phrases.insert(phrases.end(), axes.begin(), axes.end());
  return joined_phrases(phrases);
}

}  // namespace kerbonix::plot
