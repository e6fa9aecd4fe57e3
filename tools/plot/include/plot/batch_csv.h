// Reading the tidy CSV that Kerbonix-batch writes: a header row naming each column with
// its unit, then one row per grid point.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "plot/grid_table.h"

namespace kerbonix::plot {

// The axis columns are those of the grid files' axes (date_kyr, latitude_deg, ...); the
// value is the column that `column` names (see chosen_value), else the first other one,
// and only it is kept. Throws PlotError on a malformed file, PlotUsageError for a
// column it lacks.
GridTable parse_batch_csv(std::string_view bytes, const std::optional<std::string>& column = std::nullopt);

// Reads and parses a file; throws as parse_batch_csv does, naming the file.
GridTable read_batch_csv(const std::filesystem::path& path, const std::optional<std::string>& column = std::nullopt);

}  // namespace kerbonix::plot
