// A whole menu program: start-up, banner, and the menu loop until the user quits.
#pragma once

#include "output_format/output_files.h"

namespace kerbonix {

// Runs the program with the output files in the given layout, or answers --help and
// --version among the arguments of main; returns the exit status: 0 after quitting or
// answering, 255 after the report of a failed statement.
int run_menu_program(OutputLayout layout, int argc, char** argv);

}  // namespace kerbonix
