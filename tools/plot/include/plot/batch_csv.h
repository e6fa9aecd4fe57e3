// Reading the tidy CSV that Kerbonix-batch writes: a header row naming each column with
// its unit, then one row per grid point.
#pragma once

#include <filesystem>
#include <string_view>

#include "plot/grid_table.h"

namespace kerbonix::plot {

// The axis columns are those named date_kyr, latitude_deg, true_longitude_deg,
// mean_longitude_deg and month; the first other column is the value. Throws PlotError
// on a malformed file.
GridTable parse_batch_csv(std::string_view bytes);

// Reads and parses a file; throws PlotError naming the file.
GridTable read_batch_csv(const std::filesystem::path& path);

}  // namespace kerbonix::plot
