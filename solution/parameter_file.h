// The parameter file "Kerbonix.par": the group NAMSTD read once into the program settings.
#pragma once

namespace kerbonix {

inline constexpr int parameter_file_unit = 18;
inline constexpr const char* parameter_file_name = "Kerbonix.par";

// Opens the file on unit 18, reads the group NAMSTD into settings() and closes it.
void read_parameter_file();

}  // namespace kerbonix
