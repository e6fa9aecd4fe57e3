// Which input files are Kerbonix-batch grids, and the chart of one or more of them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "plot/grid_view.h"

namespace kerbonix::plot {

// True for a file named .csv or .nc (in any case).
bool is_grid_file(const std::filesystem::path& path);

// The SVG document of the grid files' columns (the first value column of each unless
// one is named), sliced by the choices: a heat map of one file's field of two axes, or a
// line chart of the series of one or more files; the title replaced when given. Throws
// PlotError, or PlotUsageError for a column or a slice the grid needs or lacks, with the
// file's name in front, and for files that cannot share a chart.
std::string render_grid_files(const std::vector<std::filesystem::path>& paths, const std::optional<std::string>& column,
                              const std::vector<AxisChoice>& slice, const std::optional<std::string>& title);

}  // namespace kerbonix::plot
