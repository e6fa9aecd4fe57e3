// A row writes the date column when the run has dates, then its place axes, then one
// column per field, as the batch program's CSV rows do.
#include "plot/csv_long_name.h"

#include <algorithm>
#include <optional>

#include "quantities/quantity.h"

namespace kerbonix::plot {
namespace {

bool writes(const QuantityRow& row, const std::vector<GridAxis>& axes, const std::vector<std::string>& columns) {
  std::vector<GridAxis> places = axes;
  std::erase(places, GridAxis::time);
  if (!std::ranges::equal(places, row.axes) || columns.size() != row.fields.size()) return false;
  for (std::size_t f = 0; f < columns.size(); ++f) {
    if (columns[f] != row.fields[f].column) return false;
  }
  return true;
}

}  // namespace

std::string csv_long_name(const std::vector<GridAxis>& axes, const std::vector<std::string>& columns,
                          std::size_t chosen) {
  std::optional<std::string_view> long_name;
  for (const QuantityRow& row : all_quantity_rows()) {
    if (!writes(row, axes, columns)) continue;
    const std::string_view name = row.fields[chosen].long_name;
    if (long_name && *long_name != name) return "";
    long_name = name;
  }
  return long_name ? std::string(*long_name) : "";
}

}  // namespace kerbonix::plot
