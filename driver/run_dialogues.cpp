/*
 * Asks the questions of each computation on the console, stores the answers in the shared request
 * and starts the run. The three dialogues for a place follow the same order: latitude, second
 * answer, conversion to radians, kind, then run_series. The conversion and the kind must come
 * before run_series, which relies on them for the headers and the computation of each date. Each
 * answer is echoed from the request, so a null answer shows the earlier value that will be used.
 */
#include "driver/run_dialogues.h"

#include <span>

#include "astro/degrees.h"
#include "driver/run_series.h"
#include "textio/console.h"
#include "textio/list_input.h"
#include "textio/list_output.h"

namespace kerbonix {

namespace {

constexpr const char* mean_longitude_dates[] = {
    "  0: 21 march    ", " 30: 21 april    ",  " 60: 21 may      ",  " 90: 21 june     ",
    "120: 21 july     ", "150: 21 august   ",  "180: 21 september",  "210: 21 october  ",
    "240: 21 november ", "270: 21 december  ", "300: 21 january   ", "330: 21 february  ",
};

// These months run from the 21st to the 20th, and month m starts at mean longitude (m - 4) * 30
// degrees: month 7 at 90, 21 june in the table above, and month 1 at -90, that is 270, 21
// december.
constexpr const char* month_dates[] = {
    " 1: 21 december  - 20 january", " 2: 21 january   - 20 february", " 3: 21 february  - 20 march",
    " 4: 21 march     - 20 april",   " 5: 21 april     - 20 may",      " 6: 21 may       - 20 june",
    " 7: 21 june      - 20 july",    " 8: 21 july      - 20 august",   " 9: 21 august    - 20 september",
    "10: 21 september - 20 october", "11: 21 october   - 20 november", "12: 21 november  - 20 december",
};

void write_lines(std::span<const char* const> lines) {
  for (const char* line : lines) write_list(console_unit, {line});
}

// Asks the latitude; a null answer keeps the previous one. Converted once, after the
// other answers of the dialogue.
void ask_latitude(RunRequest& request) {
  write_list(console_unit, {" Latitude on the Earth (in degrees) ? "});
  read_list(console_unit, {request.latitude_deg});
  write_list(console_unit, {" latitude = ", request.latitude_deg});
}

}  // namespace

// compute_insolation reads only latitude_rad, while the headers print latitude_deg, so a run at a
// new latitude needs this call first.
void convert_latitude(RunRequest& request) { request.latitude_rad = latitude_radians(request.latitude_deg); }

void run_true_longitude(const ProgramState& state, RunRequest& request) {
  ask_latitude(request);
  write_list(console_unit, {" True longitude (in degrees) ?"});
  read_list(console_unit, {request.true_longitude_deg});
  write_list(console_unit, {"true longitude = ", request.true_longitude_deg});
  convert_latitude(request);
  request.kind = RunKind::true_longitude;
  run_series(state, request);
}

void run_mean_longitude(const ProgramState& state, RunRequest& request) {
  ask_latitude(request);
  write_list(console_unit, {"approximate conventional dates for a given mean longitude"});
  write_list(console_unit);
  write_lines(mean_longitude_dates);
  write_list(console_unit);
  write_list(console_unit, {" Mean longitude (in degrees)  (0-360)?"});
  read_list(console_unit, {request.mean_longitude_deg});
  write_list(console_unit, {"Mean longitude = ", request.mean_longitude_deg});
  convert_latitude(request);
  request.kind = RunKind::mean_longitude;
  run_series(state, request);
}

void run_monthly(const ProgramState& state, RunRequest& request) {
  ask_latitude(request);
  write_list(console_unit);
  write_list(console_unit, {"approximate conventional dates of the months"});
  write_list(console_unit);
  write_lines(month_dates);
  write_list(console_unit);
  write_list(console_unit, {"Your choice ? (1-12)"});
  read_list(console_unit, {request.month});
  write_list(console_unit, {"month = ", request.month});
  convert_latitude(request);
  request.kind = RunKind::monthly;
  run_series(state, request);
}

// Asks nothing of its own: the annual mean takes no latitude, longitude or month, and earlier
// answers to those stay in the request.
void run_annual(const ProgramState& state, RunRequest& request) {
  request.kind = RunKind::annual_global;
  run_series(state, request);
}

}  // namespace kerbonix
