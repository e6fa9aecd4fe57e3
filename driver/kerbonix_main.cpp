// Kerbonix: the menu program whose output files carry header lines and a date column.
#include "driver/program.h"

int main(int argc, char** argv) { return kerbonix::run_menu_program(kerbonix::OutputLayout::headed, argc, argv); }
