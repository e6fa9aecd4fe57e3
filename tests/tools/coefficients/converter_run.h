// Runs the built converter, Kerbonix-coefficients, with its arguments.
#pragma once

#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace kerbonix::testing {

inline ChildOutcome run_converter(const std::vector<std::string>& arguments) {
  return run_child({.program = KERBONIX_COEFFICIENTS_EXECUTABLE, .arguments = arguments});
}

}  // namespace kerbonix::testing
