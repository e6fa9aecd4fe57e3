// The files of the orbit sources read once before a run, with their failures turned
// into the batch program's one-line messages: the parameter file, its four tables and
// the coefficients of the series.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "solution/loaded_tables.h"
#include "solution/parameter_file.h"
#include "series/series_coefficients.h"

namespace kerbonix::batch {

struct ParameterFile {
  std::filesystem::path path;
  ParameterValues values;
};

// The file --par names, else Kerbonix.par of the current directory. Throws BatchError.
ParameterFile read_parameters(const std::optional<std::string>& par_option);

// The value of a real key of the group, which the run uses: a NaN or an infinity is
// refused. Throws BatchError.
double finite_setting(const ParameterFile& parameters, const char* key, double value);

// The four table files, names relative to the parameter file's directory.
TableNames table_paths(const ParameterFile& parameters);

// The halves that the dates need. Throws BatchError.
LoadedTables load_parameter_tables(const ParameterFile& parameters, bool need_negative, bool need_positive);

// The four CSV files of the series in directory. Throws BatchError.
SeriesCoefficients load_coefficients(const std::filesystem::path& directory);

}  // namespace kerbonix::batch
