// The CSV text of a run: a header naming each column with its unit, then one row per
// grid point, numbers in the shortest decimal that reads back as the same double,
// NaN for a missing value, LF line ends.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "batch/grid.h"
#include "quantities/quantity.h"

namespace kerbonix::batch {

// Longest text that write_shortest writes.
inline constexpr std::size_t max_number_length = 32;

// Writes the shortest round-trip decimal of value (std::to_chars), or "NaN"; returns the end.
char* write_shortest(char* out, double value);

class CsvRows {
 public:
  // Formats the axis values once; rows then copy them.
  CsvRows(const Grid& grid, const QuantityRow& quantity);

  std::string header() const;

  // The most bytes the rows of a chunk of that many points can take.
  std::size_t max_bytes(std::size_t points) const;

  // Writes the rows of the chunk, its values laid out as PointValues writes them, into
  // out (at least max_bytes of the chunk); returns the number of bytes written.
  std::size_t write(const Chunk& chunk, const double* values, char* out) const;

 private:
  struct AxisText {
    std::string text;                  // every value's text, one after the other
    std::vector<std::size_t> offsets;  // value i is text[offsets[i], offsets[i + 1])
    std::size_t longest = 0;
  };

  std::vector<std::string> columns_;
  std::vector<AxisText> axes_;  // one per dimension, empty for an absent one
  std::size_t field_count_;
};

}  // namespace kerbonix::batch
