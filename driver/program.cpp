#include "driver/program.h"

#include <csignal>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/command_line.h"
#include "driver/menu.h"
#include "driver/start_up.h"
#include "textio/console.h"
#include "textio/error_report.h"
#include "textio/file_statements.h"
#include "textio/interruption.h"
#include "textio/stop_program.h"

namespace kerbonix {

int run_menu_program(OutputLayout layout, int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  // A closed console and a file that reaches the size limit are failed writes, not a killed process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  install_interruption_handlers();
  const std::optional<std::string> answer = command_line_answer(layout, arguments);
  try {
    if (answer) {
      write_console(*answer);
      return 0;
    }
    const ProgramState state = start_up(layout);
    show_banner();
    run_menu(state);
  } catch (const ProgramStop& stop) {
    return stop.status;
  } catch (const ProgramInterrupted& interrupted) {
    close_all_units_quietly();  // every complete record reaches its file
    return interrupted.status();
  } catch (const IoFailure& failure) {
    // A failure met on the way to ending at a signal is reported; the status is the signal's.
    // The answer to --help or --version goes to the standard output that failed, so its
    // report goes to standard error.
    const int status = answer ? report_io_error_on_standard_error(failure) : report_io_error(failure);
    return pending_interruption() != 0 ? ProgramInterrupted{pending_interruption()}.status() : status;
  } catch (const std::bad_alloc&) {
    return report_io_error({FailureSource::library, std::string(library_message::buffer_allocation_failed),
                            Statement::read, console_unit});
  }
  return 0;
}

}  // namespace kerbonix
