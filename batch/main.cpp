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
#include "batch/csv_writer.h"
#include "batch/netcdf_writer.h"
#include "batch/output_file.h"
#include "batch/parallel_run.h"
#include "batch/point_values.h"
#include "batch/run_setup.h"

namespace {

using namespace kerbonix::batch;

// Points per chunk: a few milliseconds of work at most, and many more chunks than
// cores. Monthly values vary most in cost: a month of polar night that the core does
// not recognise integrates to the last stage. The integrals over the year cost a
// fraction of a millisecond each.
std::size_t chunk_target(Quantity quantity) {
  switch (quantity) {
    case Quantity::monthly:
      return 64;
    case Quantity::annual:
    case Quantity::integrated:
    case Quantity::caloric_summer:
    case Quantity::caloric_winter:
    case Quantity::threshold:
      return 8;
    case Quantity::daily_true:
    case Quantity::daily_mean:
    case Quantity::day_length:
      return 16384;
    case Quantity::annual_global:
    case Quantity::orbit:
      break;
  }
  return 4096;
}

// The series cost up to a quarter of a millisecond a date, as much as thousands of
// cheap points: their chunks hold at most 16 dates.
constexpr std::size_t series_dates_per_chunk = 16;

std::size_t chunk_target(const RunSetup& setup) {
  const std::size_t target = chunk_target(setup.quantity);
  if (!setup.orbits->evaluates_series()) return target;
  const auto extents = setup.grid.extents();
  return std::min(target, series_dates_per_chunk * extents[1] * extents[2]);
}

std::string count_line(std::uint64_t unconverged) {
  return std::to_string(unconverged) +
         (unconverged == 1 ? " monthly value did not converge" : " monthly values did not converge");
}

int run(const RunSetup& setup) {
  for (const std::string& warning : setup.warnings) std::cerr << "Kerbonix-batch: " << warning << '\n';
  const ChunkPlan plan(setup.grid.extents(), chunk_target(setup));
  const PointValues values(setup.quantity, setup.settings, setup.grid, *setup.orbits, setup.so);
  // Not over rows that go to the same terminal.
  const bool terminal = isatty(STDERR_FILENO) == 1 && (setup.output || isatty(STDOUT_FILENO) != 1);
  Progress progress(setup.grid.point_count(), terminal);

  std::optional<OutputFile> file;
  if (setup.output) file.emplace(*setup.output);
  const std::string name = setup.output ? setup.output->string() : "standard output";
  std::unique_ptr<ResultWriter> writer;
  if (setup.format == OutputFormat::netcdf) {
    file->close();
    writer = std::make_unique<NetcdfWriter>(file->temporary_path(), name, setup.grid, setup.quantity, plan.full_box(),
                                            NetcdfAttributes{setup.orbits->description(), setup.so});
  } else {
    writer = std::make_unique<CsvWriter>(setup.grid, setup.quantity, file ? file->descriptor() : STDOUT_FILENO, name);
  }
  const std::uint64_t unconverged = run_chunks(plan, values, *writer, setup.threads, progress);
  writer->finish();
  progress.finish();
  if (file) file->commit();
  if (unconverged > 0) std::cerr << "Kerbonix-batch: " << count_line(unconverged) << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  install_interrupt_cleanup();
  try {
    const auto parsed = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* information = std::get_if<InformationRequest>(&parsed)) {
      std::cout << information->text;
      return 0;
    }
    return run(set_up_run(std::get<CommandLine>(parsed)));
  } catch (const BatchError& error) {
    std::cerr << "Kerbonix-batch: " << error.message << '\n';
    return error.status;
  } catch (const std::bad_alloc&) {
    std::cerr << "Kerbonix-batch: not enough memory for this grid; cut it into smaller runs\n";
    return data_status;
  }
}
