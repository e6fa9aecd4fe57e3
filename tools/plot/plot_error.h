// The one failure type of the plotting program: its message is printed as is.
#pragma once

#include <stdexcept>

namespace kerbonix::plot {

class PlotError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kerbonix::plot
