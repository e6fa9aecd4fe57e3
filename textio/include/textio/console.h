// The console: unit -1, standard input and standard output. Records written to it
// are shown at once; the pause reads and discards one line.
#pragma once

#include <string_view>

namespace kerbonix {

inline constexpr int console_unit = -1;

// Longest console input record; further characters of a typed line are dropped.
inline constexpr std::size_t console_line_limit = 254;

// Writes the text at the current console position as it is, its line ends included.
void write_console(std::string_view text);

// Waits until the user enters one line and discards it. End of input counts as Enter.
void pause_for_enter();
// Writes the message at the current console position (no leading blank, no line end),
// then waits as above.
void pause_for_enter(std::string_view message);

}  // namespace kerbonix
