/*
 * Carries out one run: asks for the output file's name, opens it, writes the headers, then walks
 * the time grid and writes one line per date before closing everything. compute_insolation picks
 * the computation from the request's kind. A new TableSet is made for each run, while the grid,
 * table names and solar constant come from the program's state.
 */
#include "driver/run_series.h"

#include <limits>

#include "astro/annual_insolation.h"
#include "astro/daily_insolation.h"
#include "astro/monthly_insolation.h"
#include "driver/output_layout.h"
#include "solution/parameter_file.h"
#include "solution/table_set.h"
#include "textio/console.h"
#include "textio/list_input.h"
#include "textio/list_output.h"
#include "textio/file_statements.h"

namespace kerbonix {

namespace {

// The integrator's pauses, in the order the integration met them.
double paused_after(const MonthlyMean& mean) {
  // With equal_abscissae at 2 and no convergence there are three pauses, and the value is still
  // returned as the mean.
  for (int i = 0; i < mean.equal_abscissae; ++i) pause_for_enter();
  if (!mean.converged) pause_for_enter("Too many steps.");
  return mean.value;
}

}  // namespace

double compute_insolation(const RunRequest& request, const Orbit& orbit, double so) {
  switch (request.kind) {
    case RunKind::true_longitude:
      return daily_insolation_true(orbit, request.true_longitude_deg, request.latitude_rad, so);
    case RunKind::mean_longitude:
      return daily_insolation_mean(orbit, request.mean_longitude_deg, request.latitude_rad, so);
    case RunKind::monthly:
      return paused_after(monthly_mean_insolation(orbit, request.month, request.latitude_rad, so));
    // Leaves the switch for the annual mean below, which needs neither the latitude nor the other
    // answers.
    case RunKind::annual_global:
      break;
  }
  return annual_mean_insolation(orbit, so);
}

void run_series(const ProgramState& state, RunRequest& request) {
  const TimeGrid& grid = state.grid;
  write_list(console_unit);
  write_list(console_unit, {"Name of the output file"});
  read_text_field(console_unit, request.output_name.span());
  write_list(console_unit, {"Begin date = ", grid.first_year, " End date = ", grid.end_year});

  // The output file is never one of the program's own inputs.
  const TableNames& inputs = state.tables;
  open_output_unit(output_unit, request.output_name.view(),
                   {inputs.negative_elements, inputs.negative_precession, inputs.positive_elements,
                    inputs.positive_precession, parameter_file_name});
  // Must follow the opening of the unit and precede the walk, so that the headers stand above the
  // data.
  write_headers(output_unit, state.layout, request);

  TableSet tables(state.tables);
  // One object serves every date. look_up gets it before compute_insolation reads it, because the
  // condition of ?: is evaluated first.
  OrbitalValues orbit;
  walk_dates(grid, [&](double t) {
    // A date that the tables do not hold gets NaN, without a computation.
    const double value = tables.look_up(t, orbit) ? compute_insolation(request, widen(orbit), state.so)
                                                  : std::numeric_limits<double>::quiet_NaN();
    write_result_line(output_unit, state.layout, t, value);
  });

  close_unit(output_unit);
  tables.close();
}

}  // namespace kerbonix
