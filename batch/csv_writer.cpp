#include "batch/csv_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "batch/batch_error.h"
#include "files/descriptor_write.h"

namespace kerbonix::batch {

namespace {

// The file is allocated this far beyond what is written, but not beyond the longest the
// rows can make it, so at most this much is given back at the end.
constexpr std::uint64_t allocation_step = std::uint64_t{64} << 20;

}  // namespace

CsvWriter::CsvWriter(const Grid& grid, const QuantityRow& quantity, int descriptor, std::string name, bool own_new_file)
    : rows_(grid, quantity), descriptor_(descriptor), name_(std::move(name)), allocates_ahead_(own_new_file) {
  const std::string header = rows_.header();
  longest_file_ = header.size() + rows_.max_bytes(grid.point_count());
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

void CsvWriter::finish() {
  if (allocated_ > written_ && ftruncate(descriptor_, static_cast<off_t>(written_)) != 0) {
    fail_write(name_, errno);
  }
}

// The allocation is kept beyond the file's end: the file is never longer than what was
// written. Where the file system cannot allocate ahead, or has not the room, the file is
// written as it comes and a write that finds no room says so. An allocation that fails
// for want of room may keep the part it found (ext4 does, to the disk's last block): its
// end counts as allocated too, so that finish() gives that part back.
void CsvWriter::allocate_ahead(std::size_t size) {
  if (!allocates_ahead_ || written_ + size <= allocated_) return;
  const std::uint64_t end = std::min(written_ + size + allocation_step, std::max(longest_file_, written_ + size));
  allocates_ahead_ = fallocate(descriptor_, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(allocated_),
                               static_cast<off_t>(end - allocated_)) == 0;
  allocated_ = end;
}

void CsvWriter::write_bytes(const char* bytes, std::size_t size) {
  allocate_ahead(size);
  written_ += size;
  if (const int error_number = files::write_all(descriptor_, std::string_view(bytes, size))) {
    fail_write(name_, error_number);
  }
}

}  // namespace kerbonix::batch
