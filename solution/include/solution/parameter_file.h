// The parameter file "Kerbonix.par": the group NAMSTD, read once and kept as read.
#pragma once

#include <string_view>

#include "solution/table_set.h"
#include "textio/text_field.h"

namespace kerbonix {

inline constexpr int parameter_file_unit = 18;
inline constexpr const char* parameter_file_name = "Kerbonix.par";

// The values of the group, in the units of the file. A key the file omits keeps its value here.
struct ParameterValues {
  TextField<50> nomascpos;   // positive-time element file
  TextField<50> nomascneg;   // negative-time element file
  TextField<50> nomprecpos;  // positive-time precession file
  TextField<50> nomprecneg;  // negative-time precession file
  double pas = 0.0;          // step between dates, years
  double datedebut = 0.0;    // first date, millions of years
  double datefin = 0.0;      // end date, millions of years
  double so = 0.0;           // solar constant, W/m^2
};

// Opens the file on unit 18, reads the group NAMSTD and closes it. The menu programs
// read "Kerbonix.par" of the current directory; the batch program may name another.
ParameterValues read_parameter_file(std::string_view path = parameter_file_name);

// The four table names as the fields hold them.
TableNames table_names_of(const ParameterValues& parameters);

}  // namespace kerbonix
