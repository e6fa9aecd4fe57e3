// The whole program: start-up, banner, and the menu loop until the user quits.
#pragma once

namespace kerbonix {

// Returns only by throwing: ProgramStop on quitting, IoFailure on a failed statement.
void run_program();

}  // namespace kerbonix
