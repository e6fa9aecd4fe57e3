// The values of a quantity at one date over a box of places: the row's date function
// where it has one, else its point function at every place, into a buffer the caller
// owns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "astro/orbit.h"
#include "quantities/quantity.h"

namespace kerbonix {

// The places are first[a] x second[b], b fastest; an axis the quantity does not have
// is one value, 0. Field f of place k goes to out[f * stride + k]. Without an orbit (a
// date that the source does not hold) every field is NaN, without a computation.
// Returns how many monthly integrations did not converge, months of polar night apart.
std::uint64_t date_values(const QuantityRow& row, const Orbit* orbit, std::span<const double> first,
                          std::span<const double> second, const QuantitySettings& settings, double so, double* out,
                          std::size_t stride);

}  // namespace kerbonix
