// Start-up: arithmetic mode, parameter file, the check of the negative-time element
// file, and the state every run of the program uses.
#pragma once

#include "output_format/output_files.h"
#include "solution/table_set.h"
#include "solution/time_grid.h"

namespace kerbonix {

// What the runs need of the start-up, fixed until the program ends.
struct ProgramState {
  TimeGrid grid;
  TableNames tables;
  double so = 0.0;  // solar constant, W/m^2
  OutputLayout layout = OutputLayout::headed;
};

ProgramState start_up(OutputLayout layout);

}  // namespace kerbonix
