// Missing values break each line as in the menu files; those at either end of a line
// are noted under the chart.
#include "plot/grid_chart.h"

#include <algorithm>

#include "plot/grid_title.h"
#include "plot/plot_error.h"

namespace kerbonix::plot {
namespace {

// Draws the series of one or more grid views as lines on one chart; the list of views must not be
// empty. series_chart first has check_alike refuse views that are fields, run along another axis
// or hold another quantity. It then parts the fixed axes in two: those that all views share go
// into the title, and the rest tell the lines apart in their labels. Every read of a series goes
// through series_of, which throws when the view's shape is a field.
const GridSeries& series_of(const NamedGridView& named, std::size_t files) {
  const auto* series = std::get_if<GridSeries>(&named.view.shape);
  if (!series) {
    throw PlotUsageError(named.path.string() + ": two axes vary, and " + std::to_string(files) +
                         " files are drawn as lines: fix one with --at AXIS=VALUE");
  }
  return *series;
}

// The pointer leads into the view's own list, so it lasts only as long as that list is unchanged;
// nullptr means that the view does not hold this axis fixed.
const FixedAxis* fixed_axis(const GridView& view, GridAxis kind) {
  for (const FixedAxis& axis : view.fixed) {
    if (axis.kind == kind) return &axis;
  }
  return nullptr;
}

// True when every view holds the axis at the first view's value.
bool shared(const std::vector<NamedGridView>& views, const FixedAxis& axis) {
  return std::all_of(views.begin(), views.end(), [&](const NamedGridView& named) {
    const FixedAxis* other = fixed_axis(named.view, axis.kind);
    // Values are compared exactly, so two files whose values differ only by rounding count as
    // different, and the axis moves from the title to the labels.
    return other && other->value == axis.value;
  });
}

// The view's fixed axes that every view shares, or those that it does not share.
std::vector<FixedAxis> fixed_axes(const std::vector<NamedGridView>& views, const GridView& view, bool shared_ones) {
  std::vector<FixedAxis> axes;
  for (const FixedAxis& axis : view.fixed) {
    if (shared(views, axis) == shared_ones) axes.push_back(axis);
  }
  return axes;
}

// The phrases of the fixed axes that differ, then the solution where it differs.
std::string differences(const std::vector<NamedGridView>& views, const GridView& view) {
  std::vector<std::string> parts = fixed_phrases(fixed_axes(views, view, false));
  const bool one_solution = std::all_of(views.begin(), views.end(), [&](const NamedGridView& named) {
    return named.view.solution == views.front().view.solution;
  });
  // A view with no solution adds nothing here, so its text can be empty even when the solutions
  // differ; series_chart then falls back on the file name.
  if (!one_solution && !view.solution.empty()) parts.push_back(view.solution);
  return joined_phrases(parts);
}

// Name and unit must agree, but the long name is not compared: where it differs, the chart's title
// takes that of the first view.
void check_alike(const std::vector<NamedGridView>& views) {
  const NamedGridView& first = views.front();
  const GridAxis x = series_of(first, views.size()).x;
  for (const NamedGridView& named : views) {
    if (series_of(named, views.size()).x != x) {
      throw PlotUsageError("cannot draw " + named.path.string() + " on the chart of " + first.path.string() +
                           ": one varies along " + std::string(short_name(series_of(named, views.size()).x)) +
                           ", the other along " + std::string(short_name(x)));
    }
    if (named.view.quantity.name != first.view.quantity.name || named.view.quantity.unit != first.view.quantity.unit) {
      throw PlotUsageError("cannot draw " + named.path.string() + " on the chart of " + first.path.string() +
                           ": one holds " + quantity_title(named.view.quantity) + ", the other " +
                           quantity_title(first.view.quantity));
    }
  }
}

}  // namespace

Chart series_chart(const std::vector<NamedGridView>& views) {
  check_alike(views);
  const GridView& first = views.front().view;
  Chart chart;
  chart.title = grid_title(first.quantity, fixed_axes(views, first, true));
  chart.x_axis = series_of(views.front(), views.size()).x;
  chart.x_label = axis_title(*chart.x_axis);
  chart.y_label = quantity_title(first.quantity);

  std::vector<std::string> labels;
  // All labels are made before any line is added, because finding repeats needs the whole list.
  for (const NamedGridView& named : views) labels.push_back(differences(views, named.view));
  for (std::size_t i = 0; i < views.size(); ++i) {
    const bool repeated = std::count(labels.begin(), labels.end(), labels[i]) > 1;
    const std::string file = views[i].path.filename().string();
    // The empty label is tested before the repeated one, so views without differences show the
    // bare file name. For three files at dates 0, 0 and 10, the first two get "date 0 kyr (a.csv)"
    // and "date 0 kyr (b.csv)", and the third stays "date 10 kyr".
    const std::string label = views.size() == 1   ? chart.title
                              : labels[i].empty() ? file
                              : repeated          ? labels[i] + " (" + file + ")"
                                                  : labels[i];
    const GridSeries& series = series_of(views[i], views.size());
    std::vector<Sample> samples;
    samples.reserve(series.xs.size());
    for (std::size_t k = 0; k < series.xs.size(); ++k) samples.push_back({series.xs[k], series.values[k]});
    chart.series.push_back({label, split_into_runs(samples), 0, missing_ends(samples)});
  }
  return chart;
}

}  // namespace kerbonix::plot
