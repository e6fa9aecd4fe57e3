// The settings that a call of the library gives a row, one input each: the row's own in
// its order, then, for a quantity of a year, the relative tolerance of its integrals.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "quantities/quantity.h"

namespace kerbonix::library {

struct CallSetting {
  std::string_view name;  // as the batch program's option, without its dashes
  std::string_view meaning;
  // The value of a setting that may be left out (a NaN: one that depends on the
  // others); nothing for a setting that is required.
  std::optional<double> default_value;
  bool calendar_name = false;  // typed as a calendar's name, passed as its number
};

std::vector<CallSetting> call_settings(const QuantityRow& row);

}  // namespace kerbonix::library
