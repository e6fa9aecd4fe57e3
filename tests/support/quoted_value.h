// A published value quoted to a number of decimals, and the check that a computed
// value rounds to it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace kerbonix::testing {

struct Quoted {
  double value;
  int decimals;
};

// The computed value lies within half a unit of the quoted value's last decimal.
inline void expect_rounds_to(double computed, Quoted quoted, const char* what) {
  const double half_last_digit = 0.5 * std::pow(10.0, -quoted.decimals) * (1.0 + 1e-9);
  EXPECT_NEAR(computed, quoted.value, half_last_digit) << what << " quoted as " << quoted.value;
}

}  // namespace kerbonix::testing
