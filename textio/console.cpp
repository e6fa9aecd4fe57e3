#include "textio/console.h"

#include "textio/records.h"
#include "textio/statement_memory.h"
#include "textio/unit_table.h"

namespace kerbonix {

void pause_for_enter() {
  // The line is discarded; the end of input counts as Enter.
  with_memory_of(Statement::read, console_unit, [] { next_record(unit(console_unit, Statement::read)); });
}

void write_console(std::string_view text) { write_console_text(unit(console_unit, Statement::write), text); }

void pause_for_enter(std::string_view message) {
  write_console(message);
  pause_for_enter();
}

}  // namespace kerbonix
