// Kerbonix: the menu program whose output files carry header lines and a date column.
#include "driver/program.h"

int main() { return kerbonix::run_menu_program(kerbonix::OutputLayout::headed); }
