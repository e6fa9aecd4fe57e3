#include "textio/console.h"

#include "textio/records.h"
#include "textio/unit_table.h"

namespace kerbonix {

void pause_for_enter() {
  next_record(unit(console_unit, Statement::read));  // the line is discarded; the end of input counts as Enter
}

void pause_for_enter(std::string_view message) {
  write_console_text(unit(console_unit, Statement::write), message);
  pause_for_enter();
}

}  // namespace kerbonix
