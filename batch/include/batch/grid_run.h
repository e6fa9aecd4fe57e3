// A run that is set up, from the first chunk to the committed output: the chunks
// computed on the run's threads, written in order by the format's writer, a progress
// bar while it lasts, and the output file renamed onto its target once complete.
#pragma once

#include "batch/progress.h"
#include "batch/run_setup.h"
#include "batch/value_notes.h"

namespace kerbonix::batch {

// Returns the notes of the run's values; the progress bar goes to the terminal of
// progress_terminal, or nowhere with Progress::no_terminal. Throws BatchError or
// files::FileError; the unfinished output file is then removed.
ValueNotes run_grid(const RunSetup& setup, int progress_terminal);

}  // namespace kerbonix::batch
