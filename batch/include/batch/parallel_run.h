// The run: the chunks of the plan computed on a number of threads and written one at a
// time in the plan's order, so the bytes never depend on the number of threads. The
// chunks computed ahead of the writing fill a window of buffers reused from chunk to
// chunk: as many as 32 MiB hold, but never fewer than 2 per thread nor more than the
// quantity's cost class lets a thread run ahead (64 for monthly means, 8 otherwise).
// Its memory is therefore at most the larger of 32 MiB and 2 x threads x the largest
// chunk's buffer (values, and for CSV at most 16,384 rows of text, a few MiB): on 16
// threads, 1.3 MiB buffers of long CSV rows made a window of 42 MiB (54 MiB peak,
// measured). A slot's pages are touched when it is first filled, so a short run that
// fills few slots holds less.
#pragma once

#include <cstdint>

#include "batch/grid.h"
#include "batch/point_values.h"
#include "batch/progress.h"
#include "batch/result_writer.h"

namespace kerbonix::batch {

// Returns the notes of every point, in grid order. The caller's thread is one of
// the threads; with one, everything runs in it. Rethrows the first failure of a step.
ValueNotes run_chunks(const ChunkPlan& plan, const PointValues& values, ResultWriter& writer, unsigned threads,
                      Progress& progress);

}  // namespace kerbonix::batch
