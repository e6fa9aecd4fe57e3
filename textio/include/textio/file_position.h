// Moving the read position of a file unit: back over one line, and back to a
// position remembered earlier (the table lookups restart where they began).
#pragma once

#include <cstdint>

namespace kerbonix {

// Moves back to the start of the record before the read position; at the start of the file, nothing.
void backspace_line(int unit);

// The read position of a file unit, as a byte offset at the start of a record.
std::uint64_t read_position(int unit);
// Returns a file unit to a position that read_position gave.
void restore_position(int unit, std::uint64_t position);

}  // namespace kerbonix
