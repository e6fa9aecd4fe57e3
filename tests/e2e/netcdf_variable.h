// One variable of a NetCDF file read back with the NetCDF library, for the tests of the
// batch program's files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kerbonix::e2e {

struct NetcdfVariable {
  std::vector<std::string> dimensions;  // their names, in order
  std::vector<double> values;           // all of them, as doubles
  std::string units;                    // empty without the attribute
};

// A failure of the library is a test failure.
NetcdfVariable read_variable(const std::filesystem::path& path, const char* name);

}  // namespace kerbonix::e2e
