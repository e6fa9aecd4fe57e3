// The banner and the main menu loop.
#pragma once

#include "driver/start_up.h"

namespace kerbonix {

void show_banner();

// Shows the menu and carries out choices until choice 6 ends the program.
[[noreturn]] void run_menu(const ProgramState& state);

}  // namespace kerbonix
