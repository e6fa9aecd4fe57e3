// The CSV format: rows formatted by the workers, written to a file descriptor (the
// temporary output file or standard output) as the chunks come.
#pragma once

#include <string>

#include "batch/csv_rows.h"
#include "batch/result_writer.h"

namespace kerbonix::batch {

class CsvWriter : public ResultWriter {
 public:
  // Writes the header at once; `name` names the output in error messages.
  CsvWriter(const Grid& grid, const QuantityRow& quantity, int descriptor, std::string name);

  void reserve(ChunkResult& result, std::size_t max_points, std::size_t fields) const override;
  void prepare(const Chunk& chunk, ChunkResult& result) const override;
  void write(const Chunk& chunk, const ChunkResult& result) override;
  void finish() override {}

 private:
  void write_bytes(const char* bytes, std::size_t size);

  CsvRows rows_;
  int descriptor_;
  std::string name_;
};

}  // namespace kerbonix::batch
