// A whole menu program: start-up, banner, and the menu loop until the user quits.
#pragma once

#include "output_format/output_files.h"

namespace kerbonix {

// Runs the program with the output files in the given layout; returns the exit status:
// 0 after quitting, 255 after the report of a failed statement.
int run_menu_program(OutputLayout layout);

}  // namespace kerbonix
