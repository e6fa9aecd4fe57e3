/*
 * Runs text-layer statements against a console held in memory and turns a broken property into an
 * abort, which the fuzzer sees as a crash. One captured output serves the whole process, so it is
 * emptied before each attachment. When a statement throws an IoFailure, the report is written to
 * that emptied console and compared with the failure it came from.
 */
#include "fuzz/fuzz_session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "textio/console.h"
#include "textio/error_report.h"
#include "textio/io_failure.h"
#include "textio/console_attachment.h"
#include "textio/file_statements.h"

namespace kerbonix::fuzz {

namespace {

MemoryFile& console_output() {
  static MemoryFile output;
  return output;
}

bool is_library_message(std::string_view message) {
  for (std::string_view known : {library_message::end_of_file, library_message::bad_file_specification,
                                 library_message::illegal_numeric_character, library_message::variable_not_in_group,
                                 library_message::buffer_allocation_failed}) {
    if (message == known) return true;
  }
  return false;
}

// The console holds the report alone: "? header", "? message", "? STATEMENT(UNIT=n,...", each with CR LF.
void check_report(const IoFailure& failure) {
  const std::string console = console_output().contents();
  const std::string unit = failure.unit == console_unit ? "*" : std::to_string(failure.unit);
  const std::string tail = "? " + failure.message + "\r\n? ";
  const std::size_t at = console.rfind(tail);
  if (at == std::string::npos || !console.ends_with("(UNIT=" + unit + ",...\r\n")) finding("malformed report");
  const std::string_view header =
      failure.source == FailureSource::operating_system ? "? System Error:\r\n" : "? Kerbonix Runtime Error:\r\n";
  // The last match must begin exactly where the header ends, so stray output before the report, or
  // a second report, is caught too.
  if (at != header.size() || !console.starts_with(header)) finding("report without its header");
}

}  // namespace

void finding(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

void attach_fuzz_console(const MemoryFile& input) {
  console_output().assign({});
  if (::lseek(input.descriptor(), 0, SEEK_SET) != 0) finding("cannot rewind the console input");
  attach_console(input.descriptor(), console_output().descriptor());
}

void run_statements(const std::function<void()>& statements) {
  try {
    statements();
  } catch (const IoFailure& failure) {
    // The system's own messages vary, so only a library failure is held to the fixed list.
    if (failure.source == FailureSource::library && !is_library_message(failure.message)) {
      finding("library failure with an unknown message");
    }
    if (failure.message.empty()) finding("failure without a description");
    // Drops what the statements printed before the failure, since check_report accepts nothing but
    // the report.
    console_output().assign({});
    attach_console(-1, console_output().descriptor());
    if (report_io_error(failure) != failure_exit_status) finding("wrong exit status");
    check_report(failure);
  }
  // Reached after a reported failure as well, so that units opened by one input are not left to
  // the next.
  close_all_units_quietly();
}

}  // namespace kerbonix::fuzz
