// Kerbonix-batch: the insolation computations of the menu programs from a command
// line, over whole grids, into CSV or NetCDF, on every core.
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "batch/batch_error.h"
#include "batch/command_line.h"
#include "batch/output_formats.h"
#include "batch/parallel_run.h"
#include "batch/point_values.h"
#include "batch/run_setup.h"
#include "cli/one_line.h"
#include "cli/standard_output.h"
#include "files/file_error.h"
#include "files/interrupt_cleanup.h"
#include "files/output_file.h"

namespace {

using namespace kerbonix::batch;

void report(const std::string& message) { std::cerr << "Kerbonix-batch: " << kerbonix::cli::one_line(message) << '\n'; }

std::string count_line(std::uint64_t unconverged) {
  return std::to_string(unconverged) +
         (unconverged == 1 ? " monthly value did not converge" : " monthly values did not converge");
}

int run(const RunSetup& setup) {
  for (const std::string& warning : setup.warnings) report(warning);
  const ChunkPlan plan(setup.grid.extents(),
                       chunk_target(setup.quantity->cost, setup.grid.extents(), setup.orbits->evaluates_series()));
  const PointValues values(*setup.quantity, setup.settings, setup.grid, *setup.orbits, setup.so);
  // Not over rows that go to the same terminal.
  const bool terminal = isatty(STDERR_FILENO) == 1 && (setup.output || isatty(STDOUT_FILENO) != 1);
  Progress progress(setup.grid.point_count(), terminal);

  using kerbonix::files::OutputFile;
  std::optional<OutputFile> file;
  if (setup.output) file.emplace(*setup.output, setup.format->access);
  const std::unique_ptr<ResultWriter> writer = setup.format->open(
      {setup.grid, *setup.quantity, file ? &*file : nullptr, setup.output ? setup.output->string() : "standard output",
       plan.full_box(), setup.orbits->description(), setup.so, calendar_attributes(*setup.quantity, setup.settings)});
  const std::uint64_t unconverged = run_chunks(plan, values, *writer, setup.threads, progress);
  writer->finish();
  progress.finish();
  if (file) file->commit();
  if (unconverged > 0) report(count_line(unconverged));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  kerbonix::files::remove_unfinished_files_on_signals();
  try {
    const auto parsed = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* information = std::get_if<InformationRequest>(&parsed)) {
      if (const auto failure = kerbonix::cli::write_standard_output(information->text)) fail_data(*failure);
      return 0;
    }
    return run(set_up_run(std::get<CommandLine>(parsed)));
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
