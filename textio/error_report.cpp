#include "textio/error_report.h"

#include <unistd.h>

#include <string>

#include "textio/console.h"
#include "textio/interruption.h"
#include "textio/records.h"
#include "textio/file_statements.h"
#include "textio/unit_table.h"

namespace kerbonix {

namespace {

const char* statement_name(Statement statement) {
  switch (statement) {
    case Statement::rewind:
      return "REWIND";
    case Statement::backspace:
      return "BACKSPACE";
    case Statement::open:
      return "OPEN";
    case Statement::close:
      return "CLOSE";
    case Statement::inquire:
      return "INQUIRE";
    case Statement::read:
      return "READ";
    case Statement::write:
      return "WRITE";
    case Statement::endfile:
      return "ENDFILE";
  }
  return "";
}

std::string report_text(const IoFailure& failure) {
  std::string report;
  report += failure.source == FailureSource::operating_system ? "? System Error:\r\n" : "? Kerbonix Runtime Error:\r\n";
  report += "? " + failure.message + "\r\n";
  report += "? ";
  report += statement_name(failure.statement);
  report += "(UNIT=";
  report += failure.unit == console_unit ? std::string("*") : std::to_string(failure.unit);
  report += ",...\r\n";
  return report;
}

// Closes every unit, then writes the report where it goes.
int report_io_error_onto(TextUnit& destination, const IoFailure& failure) {
  close_all_units_quietly();
  try {
    write_console_text(destination, report_text(failure));
  } catch (const IoFailure&) {
    // A console that cannot be written leaves only the exit status.
  } catch (const ProgramInterrupted&) {
    // A signal that ends the program cut the report short; the status tells the rest.
  }
  return failure_exit_status;
}

}  // namespace

int report_io_error(const IoFailure& failure) {
  return report_io_error_onto(unit(console_unit, Statement::write), failure);
}

int report_io_error_on_standard_error(const IoFailure& failure) {
  TextUnit standard_error(console_unit, UnitKind::console, -1, STDERR_FILENO);
  return report_io_error_onto(standard_error, failure);
}

}  // namespace kerbonix
