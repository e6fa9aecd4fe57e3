// Program entry: runs the program and turns its end into the exit status.
#include <csignal>
#include <new>

#include "driver/program.h"
#include "textio/console.h"
#include "textio/error_report.h"
#include "textio/unit_table.h"

int main() {
  // A closed console and a file that reaches the size limit are failed writes, not a killed process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  using namespace kerbonix;
  try {
    run_program();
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
