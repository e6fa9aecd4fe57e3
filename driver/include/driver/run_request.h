// The answers of one run. One request lives as long as the program: each dialogue
// overwrites the fields it asks, the others keep their earlier values.
#pragma once

#include <cstdint>

#include "output_format/output_files.h"
#include "textio/text_field.h"

namespace kerbonix {

struct RunRequest {
  RunKind kind = RunKind::annual_global;  // the computation the menu chose
  double latitude_deg = 0.0;
  double latitude_rad = 0.0;
  double true_longitude_deg = 0.0;
  double mean_longitude_deg = 0.0;
  std::int32_t month = 0;
  TextField<50> output_name;
};

}  // namespace kerbonix
