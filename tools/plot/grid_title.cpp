// The fixed axes in the file's order, as value_phrase writes them.
#include "plot/grid_title.h"

namespace kerbonix::plot {

std::string grid_title(const GridView& view) {
  std::string title = quantity_name(view.quantity);
  for (const FixedAxis& axis : view.fixed) title += ", " + value_phrase(axis.kind, axis.value);
  return title;
}

}  // namespace kerbonix::plot
