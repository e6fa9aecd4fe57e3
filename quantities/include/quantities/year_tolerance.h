// The relative tolerance of the integrals over the year, which the quantities of a year
// take beside their settings (QuantityRow::takes_year_tolerance): the refusal of a value
// out of range, the same for every program and library that passes it.
#pragma once

#include <string>
#include <string_view>

namespace kerbonix {

// Why a relative tolerance cannot be used, written as `text`: empty within
// [finest_year_tolerance, coarsest_year_tolerance], else the message.
std::string year_tolerance_fault(double relative, std::string_view text);

}  // namespace kerbonix
