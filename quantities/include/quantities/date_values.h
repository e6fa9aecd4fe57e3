// The values of a quantity at one date over a box of places: the row's date function
// where it has one, else its point function at every place, into a buffer the caller
// owns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "astro/orbit.h"
#include "quantities/quantity.h"

namespace kerbonix {

// The places are first[a] x second[b] x third[c], c fastest. Field f of place k goes to
// out[f * stride + k]. Without an orbit (a date that the source does not hold) every
// field is NaN, without a computation. Returns how many monthly integrations did not
// converge, months without sunlight apart; when unconverged_places is given, the index k
// of each of them is appended to it, in order. (The date functions integrate no months.)
std::uint64_t date_values(const QuantityRow& row, const Orbit* orbit, const PlaceBox& places,
                          const QuantitySettings& settings, double so, double* out, std::size_t stride,
                          std::vector<std::size_t>* unconverged_places = nullptr);

}  // namespace kerbonix
