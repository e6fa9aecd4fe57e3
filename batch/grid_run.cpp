/*
 * Turns a finished setup into output: it cuts the grid into chunks, opens the format's writer and
 * hands both to run_chunks with the point values. The writer finishes before the file is
 * committed, so an exception on the way skips the commit.
 */
#include "batch/grid_run.h"

#include <memory>
#include <optional>

#include "batch/parallel_run.h"
#include "batch/point_values.h"
#include "files/output_file.h"

namespace kerbonix::batch {

ValueNotes run_grid(const RunSetup& setup, int progress_terminal) {
  const ChunkPlan plan(setup.grid.extents(),
                       chunk_target(setup.quantity->cost, setup.grid.extents(), setup.orbits->evaluates_series()));
  const PointValues values(*setup.quantity, setup.settings, setup.grid, *setup.orbits, setup.so);
  Progress progress(setup.grid.point_count(), progress_terminal);

  using files::OutputFile;
  // Declared before the writer, which holds a pointer to it, and so destroyed after it. It stays
  // empty for standard output, where the writer gets null.
  std::optional<OutputFile> file;
  if (setup.output) file.emplace(*setup.output, setup.format->access);
  const std::unique_ptr<ResultWriter> writer = setup.format->open(
      {setup.grid, *setup.quantity, file ? &*file : nullptr, setup.output ? setup.output->string() : "standard output",
       storage_chunk(setup.grid.extents()), setup.attributes, setup.storage});
  const unsigned threads =
      run_threads(setup.quantity->cost, setup.grid.extents(), setup.orbits->evaluates_series(), setup.threads);
  const ValueNotes notes = run_chunks(plan, values, *writer, threads, progress);
  writer->finish();
  progress.finish();
  if (file) file->commit();
  return notes;
}

}  // namespace kerbonix::batch
