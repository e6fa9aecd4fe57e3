// A run that is set up, from the first chunk to the committed output: the chunks
// computed on the run's threads, written in order by the format's writer, a progress
// bar while it lasts, and the output file renamed onto its target once complete.
#pragma once

#include <cstdint>

#include "batch/run_setup.h"

namespace kerbonix::batch {

// Returns how many monthly integrations did not converge. Throws BatchError or
// files::FileError; the unfinished output file is then removed.
std::uint64_t run_grid(const RunSetup& setup);

}  // namespace kerbonix::batch
