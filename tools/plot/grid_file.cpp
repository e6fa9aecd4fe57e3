// CSV or NetCDF by the file's extension; a series becomes a line chart, a field a heat map.
#include "plot/grid_file.h"

#include <algorithm>
#include <cctype>

#include "plot/batch_csv.h"
#include "plot/batch_netcdf.h"
#include "plot/grid_chart.h"
#include "plot/heat_map.h"
#include "plot/plot_error.h"
#include "plot/svg_chart.h"
#include "plot/svg_heat_map.h"

namespace kerbonix::plot {
namespace {

// Turns a list of grid files into the text of one SVG picture. Each file is read into a table
// according to its extension, and view_grid cuts the table down by the slice. A single file whose
// view is a field is drawn as a heat map; everything else goes to series_chart, which throws if
// one of several files holds a field.
std::string lower_extension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

bool is_grid_file(const std::filesystem::path& path) {
  const std::string extension = lower_extension(path);
  return extension == ".csv" || extension == ".nc";
}

std::string render_grid_files(const std::vector<std::filesystem::path>& paths, const std::optional<std::string>& column,
                              const std::vector<AxisChoice>& slice, const std::optional<std::string>& title) {
  std::vector<NamedGridView> views;
  for (const std::filesystem::path& path : paths) {
    // Any extension other than .nc is read as CSV here, without asking is_grid_file.
    const GridTable table = lower_extension(path) == ".nc"
                                ? read_batch_netcdf(path, column, slice, VaryingAxes::at_most_two)
                                : read_batch_csv(path, column);
    try {
      views.push_back({path, view_grid(table, slice)});
    } catch (const PlotUsageError& error) {
      throw PlotUsageError(path.string() + ": " + error.what());
    } catch (const PlotError& error) {
      throw PlotError(path.string() + ": " + error.what());
    }
  }
  // Reading the front means that at least one path must be given.
  const GridView& first = views.front().view;
  if (views.size() == 1 && std::holds_alternative<GridField>(first.shape)) {
    HeatMap map = build_heat_map(first, std::get<GridField>(first.shape), heat_map_columns, heat_map_rows);
    if (title) map.title = *title;
    return render_heat_map_svg(map);
  }
  Chart chart = series_chart(views);
  if (title) chart.title = *title;
  return render_svg(chart);
}

}  // namespace kerbonix::plot
