// The dialogues of menu choices 1 to 4: each collects its answers into the request
// and hands it to run_series.
#pragma once

#include "driver/run_request.h"
#include "driver/start_up.h"

namespace kerbonix {

void run_true_longitude(const ProgramState& state, RunRequest& request);  // choice 1
void run_mean_longitude(const ProgramState& state, RunRequest& request);  // choice 2
void run_monthly(const ProgramState& state, RunRequest& request);         // choice 3
void run_annual(const ProgramState& state, RunRequest& request);          // choice 4

// The latitude answered, in radians, as the runs at a place take it.
void convert_latitude(RunRequest& request);

}  // namespace kerbonix
