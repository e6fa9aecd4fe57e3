/*
 * Fills a caller's buffer with a row's fields at one date over a box of places, through the row's
 * date function where it has one and else place by place.
 */
#include "quantities/date_values.h"

#include <algorithm>
#include <limits>

namespace kerbonix {

std::uint64_t date_values(const QuantityRow& row, const Orbit* orbit, const PlaceBox& box,
                          const QuantitySettings& settings, double so, double* out, std::size_t stride,
                          std::vector<std::size_t>* unconverged_places) {
  const std::size_t places = box.first.size() * box.second.size() * box.third.size();
  if (!orbit) {
    for (std::size_t f = 0; f < row.fields.size(); ++f) {
      std::fill_n(out + f * stride, places, std::numeric_limits<double>::quiet_NaN());
    }
    return 0;
  }
  if (row.date) return row.date(*orbit, box, settings, so, out, stride);
  std::uint64_t unconverged = 0;
  std::size_t k = 0;
  for (double a : box.first) {
    for (double b : box.second) {
      for (double c : box.third) {
        // The point function adds the offsets of its fields itself: with stride 10, field 2 of
        // place 3 lands at out[23]. The stride must be at least the number of places, or fields
        // overlap.
        if (row.point(*orbit, {a, b, c}, settings, so, out + k, stride)) {
          ++unconverged;
          if (unconverged_places) unconverged_places->push_back(k);
        }
        ++k;
      }
    }
  }
  return unconverged;
}

}  // namespace kerbonix
