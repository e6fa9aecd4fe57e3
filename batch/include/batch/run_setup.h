// From the command line to a run that can start: the options checked against each
// other, the grid, the orbits (the parameter file and its tables, the series, or the
// orbit given), the solar constant and the files the run reads.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/command_line.h"
#include "batch/grid.h"
#include "batch/orbit_source.h"
#include "batch/output_formats.h"
#include "output_format/grid_attribute.h"
#include "quantities/quantity.h"

namespace kerbonix::batch {

// A file the run reads, and what it is to the run.
struct InputFile {
  std::filesystem::path path;
  std::string role;
};

struct RunSetup {
  const QuantityRow* quantity = nullptr;
  QuantitySettings settings;
  Grid grid;
  std::optional<OrbitSource> orbits;
  double so = 0.0;
  const OutputFormat* format = nullptr;
  ValueStorage storage;
  std::optional<std::filesystem::path> output;  // standard output without
  unsigned threads = 1;
  std::vector<InputFile> inputs;
  std::vector<std::string> warnings;      // one line each, for standard error
  std::vector<GridAttribute> attributes;  // what the output records of the run
};

// Throws BatchError: usage for options that do not fit together or cannot be read,
// data for files that cannot be read or hold what they should not.
RunSetup set_up_run(const CommandLine& line);

// What gives orbits to the dates that the run's tables do not hold: --interpolate, when
// some of them lie between two lines, and the series.
std::string how_to_get_orbits(const RunSetup& run);

}  // namespace kerbonix::batch
