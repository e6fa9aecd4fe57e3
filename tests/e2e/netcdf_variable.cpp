/*
 * Reads one named variable of a file into plain vectors, with its values converted to double. The
 * dimensions are walked first, since the product of their lengths sizes the buffer that the
 * library then fills.
 */
#include "tests/e2e/netcdf_variable.h"

#include <gtest/gtest.h>
#include <netcdf.h>

namespace kerbonix::e2e {

NetcdfVariable read_variable(const std::filesystem::path& path, const char* name) {
  NetcdfVariable variable;
  int file = 0, id = 0, rank = 0;
  EXPECT_EQ(nc_open(path.c_str(), NC_NOWRITE, &file), NC_NOERR);
  EXPECT_EQ(nc_inq_varid(file, name, &id), NC_NOERR) << name;
  nc_inq_varndims(file, id, &rank);
  std::vector<int> dimensions(static_cast<std::size_t>(rank));
  nc_inq_vardimid(file, id, dimensions.data());
  // Starting at 1 lets a variable without dimensions hold one value; lengths 3 and 4 give 12.
  std::size_t count = 1;
  for (int dimension : dimensions) {
    char dimension_name[NC_MAX_NAME + 1];
    std::size_t length = 0;
    nc_inq_dim(file, dimension, dimension_name, &length);
    variable.dimensions.push_back(dimension_name);
    count *= length;
  }
  variable.values.resize(count);
  EXPECT_EQ(nc_get_var_double(file, id, variable.values.data()), NC_NOERR);
  std::size_t units_length = 0;
  if (nc_inq_attlen(file, id, "units", &units_length) == NC_NOERR) {
    variable.units.resize(units_length);
    nc_get_att_text(file, id, "units", variable.units.data());
  }
  nc_close(file);
  return variable;
}

}  // namespace kerbonix::e2e
