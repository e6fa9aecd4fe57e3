// A run that is set up, from the first chunk to the committed output: the chunks
// computed on the run's threads, written in order by the format's writer, a progress
// bar while it lasts, and the output file renamed onto its target once complete.
#pragma once

#include <cstdint>

#include "batch/run_setup.h"
#include "batch/value_notes.h"

namespace kerbonix::batch {

// Returns the notes of the run's values. Throws BatchError or
// files::FileError; the unfinished output file is then removed.
ValueNotes run_grid(const RunSetup& setup);

}  // namespace kerbonix::batch
