/*
 * Gets a run's input data into memory: the parameter file, the orbital tables it names and the
 * series coefficients. read_parameters comes first, because the ParameterFile it returns carries
 * both the values and the path against which the table names are resolved. Failures of these reads
 * that the code foresees end in fail_data, with a message naming the file and the setting or
 * option to check. The code counts on fail_data not returning.
 */
#include "batch/solution_files.h"

#include <cmath>
#include <stdexcept>

#include "batch/batch_error.h"
#include "decimal/decimal_text.h"
#include "textio/io_failure.h"
#include "textio/text_field.h"

namespace kerbonix::batch {

namespace {

// Made absolute first because a bare name such as "a.par" has an empty parent path, which would
// leave the message without a directory. If that fails, the path is used as given.
std::string directory_of(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return (error ? path : absolute).parent_path().string();
}

std::filesystem::path beside(const ParameterFile& parameters, std::string_view field) {
  const std::filesystem::path name{std::string(without_blanks(field))};
  // An empty field must stay empty: joined to a directory it would become "runs/", and
  // load_parameter_tables could no longer tell that no table was named. With --par runs/a.par,
  // "neg.dat" becomes "runs/neg.dat".
  if (name.empty() || name.is_absolute()) return name;
  return parameters.path.parent_path() / name;
}

}  // namespace

ParameterFile read_parameters(const std::optional<std::string>& par_option) {
  ParameterFile parameters{par_option ? std::filesystem::path(*par_option) : parameter_file_name, {}};
  const std::string name = parameters.path.string();
  std::error_code error;
  // The overload with an error code does not throw; a path that cannot be examined counts as
  // absent here.
  if (!std::filesystem::exists(parameters.path, error)) {
    fail_data(par_option ? name + ": no such file; check --par"
                         : name + ": no such file in " + directory_of(parameters.path) +
                               "; use --par FILE or --solution berger1978");
  }
  try {
    parameters.values = read_parameter_file(name);
  } catch (const IoFailure& failure) {
    fail_data(name + ": " + failure.message + (failure.statement == Statement::read ? " in the group NAMSTD" : ""));
  }
  return parameters;
}

double finite_setting(const ParameterFile& parameters, const char* key, double value) {
  if (!std::isfinite(value)) {
    fail_data(parameters.path.string() + ": " + key + " = " + shortest_decimal(value) + " is not a finite number");
  }
  return value;
}

TableNames table_paths(const ParameterFile& parameters) {
  const ParameterValues& v = parameters.values;
  // The initialiser goes by position, so this order has to match the fields of TableNames.
  return {beside(parameters, v.nomascneg.view()).string(), beside(parameters, v.nomprecneg.view()).string(),
          beside(parameters, v.nomascpos.view()).string(), beside(parameters, v.nomprecpos.view()).string()};
}

LoadedTables load_parameter_tables(const ParameterFile& parameters, bool need_negative, bool need_positive) {
  const std::string par = parameters.path.string();
  const TableNames names = table_paths(parameters);
  // Runs before loading, so that a blank name is reported by its parameter key. A blank name is
  // accepted for a side of time the run does not need.
  const auto check_named = [&](const std::string& file, const char* key, bool needed) {
    if (needed && file.empty()) fail_data(par + ": " + key + " names no table file");
  };
  check_named(names.negative_elements, "nomascneg", need_negative);
  check_named(names.negative_precession, "nomprecneg", need_negative);
  check_named(names.positive_elements, "nomascpos", need_positive);
  check_named(names.positive_precession, "nomprecpos", need_positive);
  try {
    return load_tables(names, need_negative, need_positive);
  } catch (const TableFileFailure& fault) {
    const std::string check = "; check " + std::string(fault.key) + " in " + par;
    if (fault.missing) fail_data(fault.file + ": no such file in " + directory_of(fault.file) + check);
    const std::string where = fault.line == 0 ? fault.file : fault.file + ", line " + std::to_string(fault.line);
    fail_data(where + ": " + fault.message + check);
  }
}

SeriesCoefficients load_coefficients(const std::filesystem::path& directory) {
  try {
    return read_series_coefficients(directory);
  } catch (const std::runtime_error& error) {
    fail_data(std::string(error.what()) + "; check --coefficients DIR");
  }
}

}  // namespace kerbonix::batch
