// A quantity's row over arrays of any shape: the dates, the place axes and the settings
// each given as values with a step per dimension of the result (0 where a value is
// shared along it, as numpy broadcasts), every point the double that the batch program
// writes for the same inputs. Where the inputs vary along separate dimensions, the dates
// outermost, each date's box of places is computed at once by the row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "library/orbit_sources.h"
#include "quantities/quantity.h"

namespace kerbonix::library {

// Values laid out in memory; the value at index (i0, i1, ...) of the result is
// values[i0 * steps[0] + i1 * steps[1] + ...].
struct StridedInput {
  const double* values = nullptr;
  std::vector<std::ptrdiff_t> steps;
};

struct RowCall {
  const QuantityRow* row = nullptr;
  std::vector<std::size_t> shape;  // of the result
  // Every date of the call, one after the other (one date of no meaning for a source
  // of one orbit); `date` indexes into them.
  std::span<const double> dates;
  StridedInput date;
  std::vector<StridedInput> axes;  // the row's place axes, in its order
  // The row's settings in its order, then, for a quantity of a year, the relative
  // tolerance of its integrals, which may be left out (call_settings).
  std::vector<StridedInput> settings;
  double so = 0.0;
};

// Fills each field's array, laid out in C order of the shape. A date that the source does
// not hold, and a place or setting that is no finite number, give NaN (a NaN tolerance is
// the default). Runs on up to `threads` threads (0: every core), the same values for any
// number. Returns how many monthly integrations did not converge. Throws LibraryError
// for settings or places that the row refuses, with the batch program's message.
std::uint64_t row_values(const Source& source, const RowCall& call, std::span<double* const> fields, unsigned threads);

}  // namespace kerbonix::library
