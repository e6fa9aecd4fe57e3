// Kerbonix-plain-field: the limit that the daily field of Kerbonix-batch races against.
// One thread, the daily formula written out plainly with every term at the level where
// it varies (a date's orbit, a latitude, a date and longitude, then the point), written
// with the NetCDF C library into the layout of Kerbonix-batch's file: dimensions time,
// latitude and true_longitude, one double variable insolation, a date's field a chunk.
// The orbits come from a CSV file of Kerbonix-batch orbit (date, eccentricity,
// obliquity and perihelion longitude in degrees), read before the clock matters.
// Usage: Kerbonix-plain-field ORBITS.CSV OUTPUT.nc
// Latitudes -90..90 by 1, true longitudes 0..359 by 1, so = 1365.
#include <netcdf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double so = 1365.0;
constexpr int latitudes = 181;
constexpr int longitudes = 360;

struct OrbitLine {
  double date, eccentricity, obliquity, perihelion;  // perihelion of the Earth, radians
};

std::vector<OrbitLine> read_orbits(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);  // the header
  std::vector<OrbitLine> orbits;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string field;
    double values[4];
    for (double& value : values) {
      std::getline(fields, field, ',');
      value = std::strtod(field.c_str(), nullptr);
    }
    orbits.push_back({values[0], values[1], values[2] * pi / 180, values[3] * pi / 180});
  }
  return orbits;
}

void check(int status) {
  if (status == NC_NOERR) return;
  std::fprintf(stderr, "Kerbonix-plain-field: %s\n", nc_strerror(status));
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: Kerbonix-plain-field ORBITS.CSV OUTPUT.nc\n");
    return 2;
  }
  const std::vector<OrbitLine> orbits = read_orbits(argv[1]);
  int file = 0, dims[3], axes[3], variable = 0;
  check(nc_create(argv[2], NC_NETCDF4 | NC_CLOBBER, &file));
  check(nc_def_dim(file, "time", orbits.size(), &dims[0]));
  check(nc_def_dim(file, "latitude", latitudes, &dims[1]));
  check(nc_def_dim(file, "true_longitude", longitudes, &dims[2]));
  for (int d = 0; d < 3; ++d) {
    const char* names[] = {"time", "latitude", "true_longitude"};
    check(nc_def_var(file, names[d], NC_DOUBLE, 1, &dims[d], &axes[d]));
  }
  check(nc_def_var(file, "insolation", NC_DOUBLE, 3, dims, &variable));
  const std::size_t chunk[3] = {1, latitudes, longitudes};
  check(nc_def_var_chunking(file, variable, NC_CHUNKED, chunk));
  check(nc_enddef(file));
  std::vector<double> axis;
  for (const OrbitLine& orbit : orbits) axis.push_back(orbit.date);
  check(nc_put_var_double(file, axes[0], axis.data()));
  axis.clear();
  for (int a = 0; a < latitudes; ++a) axis.push_back(a - 90.0);
  check(nc_put_var_double(file, axes[1], axis.data()));
  axis.clear();
  for (int b = 0; b < longitudes; ++b) axis.push_back(b);
  check(nc_put_var_double(file, axes[2], axis.data()));

  // The latitudes' terms once.
  double sin_phi[latitudes], cos_phi[latitudes], tan_phi[latitudes];
  for (int a = 0; a < latitudes; ++a) {
    const double phi = (a - 90.0) * pi / 180;
    sin_phi[a] = std::sin(phi);
    cos_phi[a] = std::cos(phi);
    tan_phi[a] = std::tan(phi);
  }
  std::vector<double> field(latitudes * longitudes);
  double sin_delta[longitudes], cos_delta[longitudes], tan_delta[longitudes], scale[longitudes];
  for (std::size_t t = 0; t < orbits.size(); ++t) {
    // A date's and a longitude's terms once.
    const OrbitLine& orbit = orbits[t];
    const double e = orbit.eccentricity;
    const double sun_perihelion = orbit.perihelion + pi;
    const double sin_obliquity = std::sin(orbit.obliquity);
    for (int b = 0; b < longitudes; ++b) {
      const double lambda = b * pi / 180;
      const double delta = std::asin(sin_obliquity * std::sin(lambda));
      const double rho = (1 - e * e) / (1 + e * std::cos(lambda - sun_perihelion));
      sin_delta[b] = std::sin(delta);
      cos_delta[b] = std::cos(delta);
      tan_delta[b] = std::tan(delta);
      scale[b] = so / (pi * rho * rho);
    }
    // The point's remainder.
    for (int a = 0; a < latitudes; ++a) {
      double* row = field.data() + a * longitudes;
      for (int b = 0; b < longitudes; ++b) {
        const double cos_h = -tan_phi[a] * tan_delta[b];
        double w;
        if (cos_h >= 1) {
          w = 0;
        } else if (cos_h <= -1) {
          w = pi * sin_phi[a] * sin_delta[b];
        } else {
          const double h = std::acos(cos_h);
          w = h * sin_phi[a] * sin_delta[b] + cos_phi[a] * cos_delta[b] * std::sin(h);
        }
        row[b] = w * scale[b];
      }
    }
    const std::size_t start[3] = {t, 0, 0}, count[3] = {1, latitudes, longitudes};
    check(nc_put_vara_double(file, variable, start, count, field.data()));
  }
  check(nc_close(file));
  return 0;
}
