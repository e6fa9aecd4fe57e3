/*
 * Closes file units until the table holds none, then throws ProgramStop.
 */
#include "textio/stop_program.h"

#include "textio/file_statements.h"
#include "textio/unit_table.h"

namespace kerbonix {

void stop_program() {
  int number = 0;
  while (first_file_unit(number)) close_unit(number);
  throw ProgramStop{0};
}

}  // namespace kerbonix
