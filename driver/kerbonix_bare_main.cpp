// Kerbonix-bare: the menu program whose output files hold the computed values alone.
#include "driver/program.h"

int main(int argc, char** argv) { return kerbonix::run_menu_program(kerbonix::OutputLayout::bare, argc, argv); }
