// Line charts of grid series: the title from what the files share, a legend entry per
// file from what differs (the axes of one value, the solution, else the file name).
#include "plot/grid_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kerbonix::plot {
namespace {

const ValueQuantity daily{"insolation", "W/m²", "daily mean insolation"};

// A series over three dates at a latitude and a true longitude.
NamedGridView series_at(const char* file, double latitude, double longitude, const char* solution = "") {
  return {file,
          {daily,
           {{GridAxis::latitude, latitude}, {GridAxis::true_longitude, longitude}},
           GridSeries{GridAxis::time, {-2, -1, 0}, {400, 410, 420}},
           solution}};
}

std::vector<std::string> labels_of(const Chart& chart) {
  std::vector<std::string> labels;
  for (const ChartSeries& series : chart.series) labels.push_back(series.label);
  return labels;
}

TEST(GridSeriesChart, OneFileIsTitledByItsFixedAxes) {
  const Chart chart = series_chart({series_at("a.csv", 65, 90)});
  EXPECT_EQ(chart.title, "Daily mean insolation, 65° N, true longitude 90°");
  EXPECT_EQ(labels_of(chart), (std::vector<std::string>{chart.title}));
  EXPECT_EQ(chart.x_axis, GridAxis::time);
  EXPECT_EQ(chart.y_label, "Insolation (W/m²)");
}

TEST(GridSeriesChart, LegendEntriesSayWhatDiffers) {
  const struct {
    std::vector<NamedGridView> views;
    std::string title;
    std::vector<std::string> labels;
  } cases[] = {
      {{series_at("north.csv", 65, 90), series_at("south.csv", -65, 90)},
       "Daily mean insolation, true longitude 90°",
       {"65° N", "65° S"}},
      {{series_at("a.nc", 65, 90, "berger1978 series"), series_at("b.nc", 65, 90, "berger1990 series")},
       "Daily mean insolation, 65° N, true longitude 90°",
       {"berger1978 series", "berger1990 series"}},
      {{series_at("a.nc", 65, 90, "berger1978 series"), series_at("b.nc", 45, 180, "berger1978 series")},
       "Daily mean insolation",
       {"65° N, true longitude 90°", "45° N, true longitude 180°"}},
      {{series_at("run1.csv", 65, 90), series_at("run2.csv", 65, 90)},
       "Daily mean insolation, 65° N, true longitude 90°",
       {"run1.csv", "run2.csv"}},
      {{series_at("a/x.csv", 65, 90), series_at("b/y.csv", 45, 90), series_at("c/z.csv", 65, 90)},
       "Daily mean insolation, true longitude 90°",
       {"65° N (x.csv)", "45° N", "65° N (z.csv)"}},
  };
  for (const auto& c : cases) {
    const Chart chart = series_chart(c.views);
    EXPECT_EQ(chart.title, c.title);
    EXPECT_EQ(labels_of(chart), c.labels);
  }
}

// A series over three dates of the energy between two true longitudes at 65° N.
NamedGridView interval_at(const char* file, double from, double to) {
  return {file,
          {{"energy", "GJ/m²", "energy between the two true longitudes"},
           {{GridAxis::from_longitude, from}, {GridAxis::to_longitude, to}, {GridAxis::latitude, 65}},
           GridSeries{GridAxis::time, {-2, -1, 0}, {5.9, 5.8, 5.7}}}};
}

// The two ends of the interval read as one phrase where both are shared or both differ.
TEST(GridSeriesChart, AnIntervalsEndsReadAsOnePhrase) {
  const struct {
    std::vector<NamedGridView> views;
    std::string title;
    std::vector<std::string> labels;
  } cases[] = {
      {{interval_at("a.csv", 0, 180)},
       "Energy between the two true longitudes, 0° to 180°, 65° N",
       {"Energy between the two true longitudes, 0° to 180°, 65° N"}},
      {{interval_at("a.csv", 0, 180), interval_at("b.csv", 0, 400)},
       "Energy between the two true longitudes, from 0°, 65° N",
       {"to 180°", "to 400°"}},
      {{interval_at("a.csv", 0, 180), interval_at("b.csv", 90, 180)},
       "Energy between the two true longitudes, to 180°, 65° N",
       {"from 0°", "from 90°"}},
      {{interval_at("a.csv", 0, 180), interval_at("b.csv", 90, 400)},
       "Energy between the two true longitudes, 65° N",
       {"0° to 180°", "90° to 400°"}},
  };
  for (const auto& c : cases) {
    const Chart chart = series_chart(c.views);
    EXPECT_EQ(chart.title, c.title);
    EXPECT_EQ(labels_of(chart), c.labels);
  }
}

}  // namespace
}  // namespace kerbonix::plot
