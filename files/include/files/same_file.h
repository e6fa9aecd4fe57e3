// Whether an output would overwrite one of the inputs of a run, told by device and inode,
// so that another name for the file (a link, "./", a default name) is caught too.
#pragma once

#include <filesystem>

namespace kerbonix::files {

// True when the output exists as a regular file and the input is that same file. A device
// or a pipe is never taken for an input: it is written, not replaced.
bool output_is_input(const std::filesystem::path& output, const std::filesystem::path& input);

}  // namespace kerbonix::files
