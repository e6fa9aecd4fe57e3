// The SVG document of a chart: title, tick labels, one polyline per unbroken
// run, legend, notes and the size of a decimated long series.
#include "plot/svg_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kerbonix::plot {
namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

ChartSeries series(const char* label, std::vector<PointRun> runs, std::size_t too_wide = 0) {
  return {label, std::move(runs), too_wide};
}

Chart one_series_chart(std::vector<PointRun> runs, std::size_t too_wide = 0) {
  return {"Latitude 65°, true longitude 90°",
          "Time (thousands of years)",
          "Insolation (W/m²)",
          {series("Latitude 65°, true longitude 90°", std::move(runs), too_wide)}};
}

TEST(RenderSvg, DrawsTitleAxesAndRoundTicks) {
  const std::string svg = render_svg(one_series_chart({{{-1000, 421.3}, {-500, 538.9}, {0, 480}}}));
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  EXPECT_NE(svg.find("<title>Latitude 65°, true longitude 90°</title>"), std::string::npos);
  EXPECT_NE(svg.find("class=\"title\""), std::string::npos);
  EXPECT_NE(svg.find(">Latitude 65°, true longitude 90°</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Time (thousands of years)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Insolation (W/m²)</text>"), std::string::npos);
  for (const char* label :
       {">-1000</text>", ">-500</text>", ">0</text>", ">420</text>", ">480</text>", ">540</text>"}) {
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  }
  EXPECT_EQ(occurrences(svg, "class=\"tick\""), 11u + 7u);  // -1000..0 by 100, 420..540 by 20
  EXPECT_EQ(occurrences(svg, "<polyline "), 1u);
  EXPECT_EQ(svg.find("class=\"legend\""), std::string::npos);
  EXPECT_EQ(svg.find("class=\"note\""), std::string::npos);
}

TEST(RenderSvg, DrawsEachRunBetweenGapsOnItsOwn) {
  const std::string svg = render_svg(one_series_chart({{{0, 1}, {1, 2}}, {{3, 2}, {4, 1}}, {{6, 3}}}));
  EXPECT_EQ(occurrences(svg, "<polyline "), 2u);
  EXPECT_EQ(occurrences(svg, "<circle "), 1u);
}

TEST(RenderSvg, NotesTheSkippedValues) {
  EXPECT_NE(render_svg(one_series_chart({{{0, 1}, {1, 2}}}, 3))
                .find(">3 values too wide for their field were skipped</text>"),
            std::string::npos);
  EXPECT_NE(
      render_svg(one_series_chart({{{0, 1}, {1, 2}}}, 1)).find(">1 value too wide for its field was skipped</text>"),
      std::string::npos);
}

TEST(RenderSvg, GivesSeveralSeriesAColourAndALegendEntryEach) {
  const Chart chart{"Insolation",
                    "Time (thousands of years)",
                    "Insolation (W/m²)",
                    {series("Latitude 65°, month 7", {{{0, 1}, {1, 2}}}),
                     series("Latitude 65°, month 1 & <more>", {{{0, 2}, {1, 3}}}, 2)}};
  const std::string svg = render_svg(chart);
  EXPECT_EQ(occurrences(svg, "<g class=\"series\""), 2u);
  EXPECT_EQ(occurrences(svg, "<g class=\"series\" color=\"#1f5fa8\""), 1u);
  EXPECT_EQ(occurrences(svg, "<g class=\"series\" color=\"#d1495b\""), 1u);
  EXPECT_NE(svg.find("class=\"legend-entry\">Latitude 65°, month 7</text>"), std::string::npos);
  EXPECT_NE(svg.find("class=\"legend-entry\">Latitude 65°, month 1 &amp; &lt;more&gt;</text>"), std::string::npos);
  EXPECT_NE(
      svg.find(">Latitude 65°, month 1 &amp; &lt;more&gt;: 2 values too wide for their field were skipped</text>"),
      std::string::npos);
}

TEST(RenderSvg, KeepsTheDocumentOfAQuarterMillionPointsSmall) {
  PointRun run;
  for (int i = 0; i < 250'000; ++i) run.push_back({i * 0.004 - 1000.0, 450.0 + 60.0 * std::sin(i * 0.01)});
  run[180'001].y = 700.0;
  const std::string svg = render_svg(one_series_chart({run}));
  EXPECT_LT(svg.size(), 40'000u);
  ASSERT_NE(svg.find(">700</text>"), std::string::npos) << "the spike sets the top of the scale";
  EXPECT_NE(svg.find(",50.0 "), std::string::npos) << "the line reaches the top of the plot at the spike";
}

}  // namespace
}  // namespace kerbonix::plot
