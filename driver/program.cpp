#include "driver/program.h"

#include <csignal>
#include <new>
#include <string>

#include "driver/menu.h"
#include "driver/start_up.h"
#include "textio/console.h"
#include "textio/error_report.h"
#include "textio/file_statements.h"
#include "textio/stop_program.h"

namespace kerbonix {

int run_menu_program(OutputLayout layout) {
  // A closed console and a file that reaches the size limit are failed writes, not a killed process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    const ProgramState state = start_up(layout);
    show_banner();
    run_menu(state);
  } catch (const ProgramStop& stop) {
    return stop.status;
  } catch (const IoFailure& failure) {
    return report_io_error(failure);
  } catch (const std::bad_alloc&) {
    return report_io_error({FailureSource::library, std::string(library_message::buffer_allocation_failed),
                            Statement::read, console_unit});
  }
  return 0;
}

}  // namespace kerbonix
