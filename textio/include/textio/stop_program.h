// The orderly end of a program: every file unit closed, then the exit status.
#pragma once

namespace kerbonix {

// Thrown by stop_program and caught by main, which returns the status.
struct ProgramStop {
  int status;
};

// Closes every file unit and ends the program with status 0.
[[noreturn]] void stop_program();

}  // namespace kerbonix
