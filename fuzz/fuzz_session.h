// One fuzz input run through the text layer as the program runs its statements: a
// failure that the layer reports must end in the three-line report, like the program
// ends; anything else that escapes, a crash or a hang is a finding.
#pragma once

#include <functional>

#include "fuzz/memory_file.h"

namespace kerbonix::fuzz {

// Connects the console to `input` (read from its start) and to a fresh captured output.
void attach_fuzz_console(const MemoryFile& input);

// Runs the statements. A reported failure must carry a message that the program can
// give, and its report must be the last three console lines. Every unit is closed afterwards.
void run_statements(const std::function<void()>& statements);

// Ends the fuzz run with a finding: the description on standard error, then abort.
[[noreturn]] void finding(const char* what);

}  // namespace kerbonix::fuzz
