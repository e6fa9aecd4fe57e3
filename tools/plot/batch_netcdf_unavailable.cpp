// The NetCDF reader of a build that found no NetCDF library.
#include "plot/batch_netcdf.h"

#include "plot/plot_error.h"

namespace kerbonix::plot {

GridTable read_batch_netcdf(const std::filesystem::path& path, const std::optional<std::string>&,
                            const std::vector<AxisChoice>&, VaryingAxes) {
  throw PlotError(path.string() +
                  ": this Kerbonix-plot was built without the NetCDF library (Debian: libnetcdf-dev); "
                  "rebuild with it, or draw the CSV output");
}

}  // namespace kerbonix::plot
