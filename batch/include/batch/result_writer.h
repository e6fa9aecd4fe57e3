// What the run hands a writer: each chunk's values (and text, for formats that are
// text), prepared by a worker and written in the order of the grid, one chunk at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "batch/grid.h"
#include "batch/value_notes.h"

namespace kerbonix::batch {

// A buffer sized before the run and written before it is read. Its memory is not
// cleared: the pages of the window are first touched by the worker that fills them, in
// parallel, instead of by the one thread that sets up the run.
template <class T>
class ChunkBuffer {
 public:
  void resize(std::size_t size) {
    data_ = std::make_unique_for_overwrite<T[]>(size);
    size_ = size;
  }
  T* data() { return data_.get(); }
  const T* data() const { return data_.get(); }
  std::size_t size() const { return size_; }

 private:
  std::unique_ptr<T[]> data_;
  std::size_t size_ = 0;
};

// The buffers of one chunk, reused from chunk to chunk.
struct ChunkResult {
  ChunkBuffer<double> values;  // field after field, as PointValues writes them
  ChunkBuffer<char> text;      // the chunk's bytes, for a text format
  std::size_t text_size = 0;
  ValueNotes notes;  // of the chunk's points
};

class ResultWriter {
 public:
  virtual ~ResultWriter() = default;
  // Sizes the buffers of a result for the largest chunk, in a worker before the result's
  // first chunk is computed; thread-safe.
  virtual void reserve(ChunkResult& result, std::size_t max_points, std::size_t fields) const = 0;
  // In a worker, after the values: whatever the format makes of them; thread-safe.
  virtual void prepare(const Chunk& chunk, ChunkResult& result) const = 0;
  // Chunk after chunk in grid order, by whichever worker holds the turn to write: one
  // call at a time, never two at once. Throws BatchError.
  virtual void write(const Chunk& chunk, const ChunkResult& result) = 0;
  // After the last chunk. Throws BatchError.
  virtual void finish() = 0;
};

}  // namespace kerbonix::batch
