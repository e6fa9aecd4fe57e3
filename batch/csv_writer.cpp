#include "batch/csv_writer.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "batch/batch_error.h"

namespace kerbonix::batch {

CsvWriter::CsvWriter(const Grid& grid, const QuantityRow& quantity, int descriptor, std::string name)
    : rows_(grid, quantity), descriptor_(descriptor), name_(std::move(name)) {
  const std::string header = rows_.header();
  write_bytes(header.data(), header.size());
}

void CsvWriter::reserve(ChunkResult& result, std::size_t max_points, std::size_t fields) const {
  result.values.resize(max_points * fields);
  result.text.resize(rows_.max_bytes(max_points));
}

void CsvWriter::prepare(const Chunk& chunk, ChunkResult& result) const {
  result.text_size = rows_.write(chunk, result.values.data(), result.text.data());
}

void CsvWriter::write(const Chunk&, const ChunkResult& result) { write_bytes(result.text.data(), result.text_size); }

void CsvWriter::write_bytes(const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor_, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      fail_data(name_ + ": cannot be written: " + std::generic_category().message(errno));
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

}  // namespace kerbonix::batch
