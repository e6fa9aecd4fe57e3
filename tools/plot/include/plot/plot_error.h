// The failures of the plotting program: their messages are printed as they are.
#pragma once

#include <stdexcept>

namespace kerbonix::plot {

class PlotError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure of what the command line asks for, such as a slice the grid lacks.
class PlotUsageError : public PlotError {
 public:
  using PlotError::PlotError;
};

}  // namespace kerbonix::plot
