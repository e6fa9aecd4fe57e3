// Writing bytes to a descriptor whole, however the system cuts the write.
#pragma once

#include <string_view>

namespace kerbonix::files {

// Writes every byte, again where a write is cut short or interrupted by a signal; 0, or
// the errno of the write that failed.
int write_all(int descriptor, std::string_view bytes);

}  // namespace kerbonix::files
