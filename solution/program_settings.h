// The program settings: the parameter-file group NAMSTD and the number of dates of
// every run. Set once at start-up, read everywhere, never changed afterwards.
#pragma once

#include <cstdint>

#include "textio/text_field.h"

namespace kerbonix {

struct ProgramSettings {
  TextField<50> nomascpos;   // positive-time element file
  TextField<50> nomascneg;   // negative-time element file
  TextField<50> nomprecpos;  // positive-time precession file
  TextField<50> nomprecneg;  // negative-time precession file
  double pas = 0.0;          // step between dates, years
  double datedebut = 0.0;    // first date: millions of years in the file, years after start-up
  double datefin = 0.0;      // end date: likewise
  double so = 0.0;           // solar constant, W/m^2
  std::int32_t date_count = 0;
};

// The one process-wide instance.
extern ProgramSettings program_settings;
inline ProgramSettings& settings() { return program_settings; }

}  // namespace kerbonix
