// What a value column of a Kerbonix-batch CSV file holds, in the words of the quantity
// rows: the CSV file has no attributes, so its header names the quantity.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "output_format/grid_files.h"

namespace kerbonix::plot {

// The long name of value column `chosen` of a file whose axis columns are `axes` and
// whose value columns are `columns`, in the file's order: that of the field of the
// quantity whose row writes those columns. Empty when no row writes them, or when rows
// that do name the column differently.
std::string csv_long_name(const std::vector<GridAxis>& axes, const std::vector<std::string>& columns,
                          std::size_t chosen);

}  // namespace kerbonix::plot
