// The CSV format: rows formatted by the workers, written to a file descriptor (the
// temporary output file or standard output) as the chunks come.
#pragma once

#include <cstdint>
#include <string>

#include "batch/csv_rows.h"
#include "batch/result_writer.h"

namespace kerbonix::batch {

class CsvWriter : public ResultWriter {
 public:
  // Writes the header at once; `name` names the output in error messages. A new file of
  // the run's own (the temporary file that replaces the output) is allocated ahead of the
  // writing: ext4 writes into allocated blocks in two thirds of the time it takes to
  // allocate them page by page (184 MB: 21 ms against 31 ms).
  CsvWriter(const Grid& grid, const QuantityRow& quantity, int descriptor, std::string name, bool own_new_file);

  void reserve(ChunkResult& result, std::size_t max_points, std::size_t fields) const override;
  void prepare(const Chunk& chunk, ChunkResult& result) const override;
  void write(const Chunk& chunk, const ChunkResult& result) override;
  // Gives back what was allocated beyond the end.
  void finish() override;

 private:
  void write_bytes(const char* bytes, std::size_t size);
  void allocate_ahead(std::size_t size);

  CsvRows rows_;
  int descriptor_;
  std::string name_;
  bool allocates_ahead_;
  std::uint64_t written_ = 0;    // bytes
  std::uint64_t allocated_ = 0;  // bytes from the start that may be allocated, kept beyond the end as the file grows
  std::uint64_t longest_file_ = 0;
};

}  // namespace kerbonix::batch
