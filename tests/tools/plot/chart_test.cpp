// From output files to the chart: title, axis labels, legend labels and the
// refusal to mix bare and headed files.
#include "plot/chart.h"

#include <gtest/gtest.h>

#include "plot/plot_error.h"

namespace kerbonix::plot {
namespace {

// Builds NamedMenuOutputFile values in memory, so no file is read, and checks the title and labels
// build_chart derives from them. Headed files carry a description of their run, which serves as
// title or legend label; bare ones have none and fall back on the file name. The paths need not
// exist, as only their text matters here.
NamedMenuOutputFile headed(const char* path, const char* description) {
  return {path, MenuOutputFile{Layout::headed, description, {{-1, 400}, {0, 410}}, 0}};
}

// The x values 1 and 2 stand for line numbers, not times, hence the other axis label and the
// refusal to share a chart with headed files.
NamedMenuOutputFile bare(const char* path) { return {path, MenuOutputFile{Layout::bare, "", {{1, 400}, {2, 410}}, 0}}; }

std::vector<std::string> labels(const Chart& chart) {
  std::vector<std::string> result;
  for (const ChartSeries& series : chart.series) result.push_back(series.label);
  return result;
}

TEST(BuildChart, TitlesOneFileByItsRun) {
  const Chart chart = build_chart({headed("runs/a.txt", "Latitude 65°, month 7")});
  EXPECT_EQ(chart.title, "Latitude 65°, month 7");
  EXPECT_EQ(chart.x_label, "Time (thousands of years)");
  EXPECT_EQ(chart.y_label, "Insolation (W/m²)");
  ASSERT_EQ(chart.series.size(), 1u);
  EXPECT_EQ(chart.series[0].runs.size(), 1u);
}

TEST(BuildChart, LabelsSeveralRunsByTheirDescriptions) {
  const Chart chart = build_chart({headed("a.txt", "Latitude 65°, month 7"), headed("b.txt", "Latitude 65°, month 1"),
                                   headed("c.txt", "Global annual mean")});
  // No description is common to the three files, so the title falls back to the quantity.
  EXPECT_EQ(chart.title, "Insolation");
  EXPECT_EQ(labels(chart),
            (std::vector<std::string>{"Latitude 65°, month 7", "Latitude 65°, month 1", "Global annual mean"}));
}

TEST(BuildChart, AddsTheFileNameWhereRunsRepeat) {
  const Chart chart =
      build_chart({headed("old/a.txt", "Global annual mean"), headed("new/b.txt", "Global annual mean")});
  EXPECT_EQ(chart.title, "Global annual mean");
  // A shared description becomes the title but cannot tell the curves apart; the file name,
  // without its directory, is added to do so.
  EXPECT_EQ(labels(chart), (std::vector<std::string>{"Global annual mean (a.txt)", "Global annual mean (b.txt)"}));
}

TEST(BuildChart, LabelsBareFilesByNameAndCountsLines) {
  const Chart chart = build_chart({bare("runs/a.txt"), bare("b.txt")});
  EXPECT_EQ(chart.title, "Insolation");
  // Only part of the label is checked, which leaves its remaining words free.
  EXPECT_NE(chart.x_label.find("Line number"), std::string::npos);
  EXPECT_EQ(labels(chart), (std::vector<std::string>{"a.txt", "b.txt"}));
}

TEST(BuildChart, RefusesToMixBareAndHeadedFiles) {
  EXPECT_THROW(build_chart({headed("a.txt", "Global annual mean"), bare("b.txt")}), PlotError);
}

}  // namespace
}  // namespace kerbonix::plot
