// Kerbonix-batch: the insolation computations of the menu programs from a command
// line, over whole grids, into CSV or NetCDF, on every core.
#include <unistd.h>

#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "batch/batch_error.h"
#include "batch/command_line.h"
#include "batch/grid_run.h"
#include "batch/run_setup.h"
#include "cli/early_status.h"
#include "cli/one_line.h"
#include "files/file_error.h"
#include "files/interrupt_cleanup.h"

namespace {

using namespace kerbonix::batch;

void report(const std::string& message) { std::cerr << kerbonix::cli::program_message("Kerbonix-batch", message); }

// Standard error when it is a terminal, but not over rows that go to the same terminal.
int progress_terminal(const RunSetup& setup) {
  const bool terminal = isatty(STDERR_FILENO) == 1 && (setup.output || isatty(STDOUT_FILENO) != 1);
  return terminal ? STDERR_FILENO : Progress::no_terminal;
}

}  // namespace

int main(int argc, char** argv) {
  kerbonix::files::remove_unfinished_files_on_signals();
  try {
    const auto parsed = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto status = kerbonix::cli::information_status(parsed, report, data_status)) return *status;
    const RunSetup setup = set_up_run(std::get<CommandLine>(parsed));
    for (const std::string& warning : setup.warnings) report(warning);
    const ValueNotes notes = run_grid(setup, progress_terminal(setup));
    const std::string hint = notes.without_orbit > 0 ? how_to_get_orbits(setup) : "";
    for (const std::string& line : note_lines(notes, setup.grid, *setup.quantity, hint)) {
      report(line);
    }
    return 0;
  } catch (const BatchError& error) {
    report(error.message);
    return error.status;
  } catch (const kerbonix::files::FileError& error) {
    report(error.what());
    return data_status;
  } catch (const std::bad_alloc&) {
    std::cerr << "Kerbonix-batch: not enough memory for this grid; cut it into smaller runs\n";
    return data_status;
  }
}
