/*
 * Turns chunks of computed values into CSV text. The constructor formats every axis value once,
 * and write() then copies these texts for each row and formats only the fields' values. The caller
 * provides the buffer, sized by max_bytes(). Since write() is const and keeps its position in
 * local variables, it changes nothing in the object.
 */
#include "batch/csv_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "astro/utc_instant.h"

namespace kerbonix::batch {

// NaN is written apart because to_chars would spell it in lower case, perhaps with a sign. The
// caller must leave room for max_number_length characters; no terminating zero is added.
char* write_shortest(char* out, double value) {
  if (std::isnan(value)) {
    std::memcpy(out, "NaN", 3);
    return out + 3;
  }
  return std::to_chars(out, out + max_number_length, value).ptr;
}

CsvRows::CsvRows(const Grid& grid, const QuantityRow& quantity)
    : axes_(grid_dimensions), field_count_(quantity.fields.size()) {
  const std::array<const Axis*, grid_dimensions> dimensions = grid.dimension_axes();
  for (std::size_t d = 0; d < grid_dimensions; ++d) {
    if (!dimensions[d]) continue;
    const GridAxisDefinition& axis = grid_axis(dimensions[d]->kind);
    columns_.emplace_back(axis.column);
    AxisText& text = axes_[d];
    char number[2 * max_number_length];  // an instant's text with the decimals of its seconds
    // Text i lies between offsets i and i + 1: "10", "20" and "5" give 0, 2, 4, 5. An absent
    // dimension keeps no offsets, which is how write() knows it.
    text.offsets.push_back(0);
    for (double value : dimensions[d]->values) {
      const std::string instant = axis.utc_instants ? utc_instant_text(utc_instant_after_2000(value)) : "";
      const char* end = axis.utc_instants ? std::copy(instant.begin(), instant.end(), number)
                        : axis.whole_numbers
                            ? std::to_chars(number, number + sizeof number, static_cast<std::int32_t>(value)).ptr
                            : write_shortest(number, value);
      text.text.append(number, static_cast<std::size_t>(end - number));
      text.offsets.push_back(text.text.size());
      text.longest = std::max(text.longest, static_cast<std::size_t>(end - number));
    }
  }
  for (const QuantityField& field : quantity.fields) columns_.emplace_back(field.column);
}

std::string CsvRows::header() const {
  std::string header;
  for (const std::string& column : columns_) {
    if (!header.empty()) header += ',';
    header += column;
  }
  return header + '\n';
}

std::size_t CsvRows::max_bytes(std::size_t points) const {
  std::size_t row = field_count_ * (max_number_length + 1);
  // An upper bound: an absent axis still counts one byte for a comma that is not written.
  for (const AxisText& axis : axes_) row += axis.longest + 1;
  return points * row;
}

std::size_t CsvRows::write(const Chunk& chunk, const double* values, char* out) const {
  char* at = out;
  const std::size_t n = chunk.point_count();
  std::size_t p = 0;
  // Copies the text of value i of dimension d, then a comma; nothing for an absent one.
  const auto put_axis = [&](std::size_t d, std::size_t i) {
    const AxisText& axis = axes_[d];
    if (axis.offsets.empty()) return;
    const std::size_t length = axis.offsets[i + 1] - axis.offsets[i];
    std::memcpy(at, axis.text.data() + axis.offsets[i], length);
    at += length;
    *at++ = ',';
  };
  for (std::size_t t = chunk.start[0]; t < chunk.start[0] + chunk.count[0]; ++t) {
    for (std::size_t a = chunk.start[1]; a < chunk.start[1] + chunk.count[1]; ++a) {
      for (std::size_t b = chunk.start[2]; b < chunk.start[2] + chunk.count[2]; ++b) {
        for (std::size_t c = chunk.start[3]; c < chunk.start[3] + chunk.count[3]; ++c, ++p) {
          put_axis(0, t);
          put_axis(1, a);
          put_axis(2, b);
          put_axis(3, c);
          for (std::size_t f = 0; f < field_count_; ++f) {
            // Values are stored field by field: with n = 6 points, field 1 of point 2 is at 1 * 6
            // + 2 = 8.
            at = write_shortest(at, values[f * n + p]);
            *at++ = ',';
          }
          // The comma after the row's last field becomes the line's end.
          at[-1] = '\n';
        }
      }
    }
  }
  return static_cast<std::size_t>(at - out);
}

}  // namespace kerbonix::batch
