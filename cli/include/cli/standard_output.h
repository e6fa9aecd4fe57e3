// The text of --help and --version written whole, or why it could not be.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kerbonix::cli {

// Writes the text to standard output and flushes it; a failure (a full device, a closed
// pipe) is returned as "standard output: cannot be written: REASON".
std::optional<std::string> write_standard_output(std::string_view text);

}  // namespace kerbonix::cli
