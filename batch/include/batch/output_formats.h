// The output formats by name, each opening its writer: a new format is one writer
// class and one row of the table.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/grid.h"
#include "batch/result_writer.h"
#include "files/output_file.h"
#include "output_format/grid_attribute.h"
#include "quantities/quantity.h"

namespace kerbonix::batch {

// How a format that can stores the values: off by default, the same values either way
// but for float32's rounding.
struct ValueStorage {
  int deflate_level = 0;  // 1 to 9: compressed by zlib at that level, after a shuffle
  bool float32 = false;   // rounded to 32-bit floats, half the size
};

// What a writer writes and where.
struct WriterTarget {
  const Grid& grid;
  const QuantityRow& quantity;
  files::OutputFile* file;                // null for standard output
  std::string name;                       // the output in error messages
  GridBox storage_box;                    // the storage chunks of a format that has them
  std::vector<GridAttribute> attributes;  // what the run records of itself, in order
  ValueStorage storage;
};

struct OutputFormat {
  std::string_view name;                                              // as --format takes it
  std::string_view extension;                                         // of its files: ".csv"
  bool needs_file;                                                    // cannot go to standard output
  bool stores_values;                                                 // takes --deflate and --float32
  files::OutputFile::Access access;                                   // how the writer writes the file
  std::unique_ptr<ResultWriter> (*open)(const WriterTarget& target);  // throws BatchError
};

std::span<const OutputFormat> all_output_formats();
const OutputFormat* output_format_named(std::string_view name);
// The format whose files end in the extension, letters of any case: ".NC" is netcdf's.
const OutputFormat* output_format_of_extension(std::string_view extension);

}  // namespace kerbonix::batch
