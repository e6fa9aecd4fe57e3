// The run: the chunks of the plan computed by worker threads and written by one writer
// in the plan's order, so the bytes never depend on the number of threads. The chunks
// computed ahead of the writer fill a bounded window of buffers (two to eight per
// worker, within about 32 MiB), reused from chunk to chunk.
#pragma once

#include <cstdint>

#include "batch/grid.h"
#include "batch/point_values.h"
#include "batch/progress.h"
#include "batch/result_writer.h"

namespace kerbonix::batch {

// Returns how many monthly integrations did not converge. With one thread everything
// runs in the caller's thread. Rethrows the first failure of the writer or a worker.
std::uint64_t run_chunks(const ChunkPlan& plan, const PointValues& values, ResultWriter& writer, unsigned threads,
                         Progress& progress);

}  // namespace kerbonix::batch
