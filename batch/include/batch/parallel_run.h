// The run: the chunks of the plan computed on a number of threads and written one at a
// time in the plan's order, so the bytes never depend on the number of threads. The
// chunks computed ahead of the writing fill a bounded window of buffers (2 to 64
// per thread, within about 32 MiB), reused from chunk to chunk.
#pragma once

#include <cstdint>

#include "batch/grid.h"
#include "batch/point_values.h"
#include "batch/progress.h"
#include "batch/result_writer.h"

namespace kerbonix::batch {

// Returns how many monthly integrations did not converge. The caller's thread is one of
// the threads; with one, everything runs in it. Rethrows the first failure of a step.
std::uint64_t run_chunks(const ChunkPlan& plan, const PointValues& values, ResultWriter& writer, unsigned threads,
                         Progress& progress);

}  // namespace kerbonix::batch
