#include "driver/run_series.h"

#include <limits>

#include "astro/annual_insolation.h"
#include "astro/daily_insolation.h"
#include "astro/monthly_insolation.h"
#include "driver/output_layout.h"
#include "solution/program_settings.h"
#include "solution/table_set.h"
#include "textio/console.h"
#include "textio/list_input.h"
#include "textio/list_output.h"
#include "textio/unit_table.h"

namespace kerbonix {

namespace {

// The orbit of the last date looked up; it outlives the runs.
OrbitalValues& orbit_record() {
  static OrbitalValues record;
  return record;
}

}  // namespace

double compute_insolation(const RunRequest& request, const WideOrbitalValues& o) {
  switch (request.kind) {
    case 1:
      return daily_insolation_true(request.true_longitude_deg, o.ecc_cos_peri, o.ecc_sin_peri, o.obliquity,
                                   o.precession, request.latitude_rad);
    case 2:
      return daily_insolation_mean(request.mean_longitude_deg, o.ecc_cos_peri, o.ecc_sin_peri, o.obliquity,
                                   o.precession, request.latitude_rad);
    case 3:
      return monthly_mean_insolation(request.month, o.ecc_cos_peri, o.ecc_sin_peri, o.obliquity, o.precession,
                                     request.latitude_rad);
    default:
      return annual_mean_insolation(o.ecc_cos_peri, o.ecc_sin_peri);
  }
}

void run_series(RunRequest& request) {
  const ProgramSettings& s = settings();
  write_list(console_unit);
  write_list(console_unit, {"Name of the output file"});
  read_text_field(console_unit, request.output_name.span());
  write_list(console_unit, {"Begin date = ", s.datedebut, " End date = ", s.datefin});

  open_unit(output_unit, request.output_name.view(), OpenStatus::none);
  write_headers(output_unit, request);

  TableSet tables;
  OrbitalValues& orbit = orbit_record();
  double t = s.datedebut;
  for (std::int32_t i = 0; i < s.date_count; ++i) {
    // A date that the tables do not hold gets NaN, without a computation.
    const double value =
        tables.look_up(t, orbit) ? compute_insolation(request, widen(orbit)) : std::numeric_limits<double>::quiet_NaN();
    write_result_line(output_unit, t, value);
    t = t + s.pas;
  }

  close_unit(output_unit);
  tables.close();
}

}  // namespace kerbonix
