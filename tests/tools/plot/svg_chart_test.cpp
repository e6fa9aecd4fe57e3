// The SVG document of a chart: title, tick labels, one polyline per unbroken
// run, legend, notes and the size of a decimated long series.
#include "plot/svg_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/occurrences.h"

namespace kerbonix::plot {
namespace {

using kerbonix::testing::occurrences;

// Renders charts built in memory and searches the SVG text, with no file or child process
// involved. The helper series wraps runs of points with a label and a count of skipped values,
// one_series_chart puts one such series into a chart with fixed titles, and run_of makes runs of a
// given length. A gap is expressed by starting a new run, so the tests control line breaks,
// markers and notes through how they divide the points.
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
  // rfind with position 0 can match only at the start, so this checks how the document begins.
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  EXPECT_NE(svg.find("<title>Latitude 65°, true longitude 90°</title>"), std::string::npos);
  EXPECT_NE(svg.find("class=\"title\""), std::string::npos);
  EXPECT_NE(svg.find(">Latitude 65°, true longitude 90°</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Time (thousands of years)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Insolation (W/m²)</text>"), std::string::npos);
  // The values 421.3 to 538.9 are widened to round ticks, 420 to 540.
  for (const char* label :
       {">-1000</text>", ">-500</text>", ">0</text>", ">420</text>", ">480</text>", ">540</text>"}) {
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  }
  EXPECT_EQ(occurrences(svg, "class=\"tick\""), 11u + 7u);  // -1000..0 by 100, 420..540 by 20
  EXPECT_EQ(occurrences(svg, "<polyline "), 1u);
  // One series without skipped values needs neither a legend nor a note.
  EXPECT_EQ(svg.find("class=\"legend\""), std::string::npos);
  EXPECT_EQ(svg.find("class=\"note\""), std::string::npos);
}

// n points from x = first on, one apart.
PointRun run_of(int first, int n) {
  PointRun run;
  // The heights cycle through 0 to 4, so neighbouring points differ.
  for (int i = 0; i < n; ++i) run.push_back({static_cast<double>(first + i), static_cast<double>(i % 5)});
  return run;
}

TEST(RenderSvg, DrawsEachRunBetweenGapsOnItsOwn) {
  // The runs hold 41 points in total, above the limit for marking each point, so the one circle
  // must come from the lone value at 60.
  const std::string svg = render_svg(one_series_chart({run_of(0, 20), run_of(30, 20), {{60, 3}}}));
  EXPECT_EQ(occurrences(svg, "<polyline "), 2u);
  EXPECT_EQ(occurrences(svg, "<circle "), 1u);  // the lone value, which no line shows
}

// Fewer than 30 points in a series: a marker at each, beside the line through them.
TEST(RenderSvg, MarksEachPointOfAShortSeries) {
  // The limit applies to the points of the whole series and not to a run: 10 + 9 + 1 gives 20
  // markers, while 15 + 15 reaches 30 and gives none.
  const struct {
    std::vector<PointRun> runs;
    std::size_t circles;
  } cases[] = {
      {{run_of(0, 29)}, 29},
      {{run_of(0, 10), run_of(20, 9), {{40, 1}}}, 20},
      {{run_of(0, 30)}, 0},
      {{run_of(0, 15), run_of(20, 15)}, 0},
  };
  for (const auto& c : cases) {
    const std::string svg = render_svg(one_series_chart(c.runs));
    EXPECT_EQ(occurrences(svg, "<circle "), c.circles);
    EXPECT_EQ(occurrences(svg, "r=\"2.5\""), c.circles);
  }
}

// -1020 to -980 asked of tables that begin at -1000: the axis begins there, and a note
// says what was left out at each end.
TEST(RenderSvg, NotesTheDatesWithoutAValueAtEitherEnd) {
  std::vector<Sample> samples;
  // The 20 dates from -1020 to -1001 have no value; the 21 from -1000 to -980 do.
  for (int kyr = -1020; kyr <= -980; ++kyr)
    samples.push_back({static_cast<double>(kyr), kyr < -1000 ? std::nan("") : 400.0 + kyr % 3});
  // A single missing date at the other end, to get the singular wording of the note.
  samples.push_back({-979, std::nan("")});
  Chart chart = one_series_chart(split_into_runs(samples));
  chart.x_axis = GridAxis::time;
  // Counted from the samples, because the runs made from them no longer hold the dates without a
  // value.
  chart.series[0].missing = missing_ends(samples);
  const std::string svg = render_svg(chart);
  EXPECT_NE(svg.find(">No value at the first 20 points (-1020 kyr to -1001 kyr), left out of the chart</text>"),
            std::string::npos);
  EXPECT_NE(svg.find(">No value at the last point (-979 kyr), left out of the chart</text>"), std::string::npos);
  EXPECT_NE(svg.find(">-1000</text>"), std::string::npos);
}

TEST(RenderSvg, NotesTheSkippedValues) {
  EXPECT_NE(render_svg(one_series_chart({{{0, 1}, {1, 2}}}, 3))
                .find(">3 values too wide for their field were skipped</text>"),
            std::string::npos);
  // A count of one changes the noun, the pronoun and the verb of the note.
  EXPECT_NE(
      render_svg(one_series_chart({{{0, 1}, {1, 2}}}, 1)).find(">1 value too wide for its field was skipped</text>"),
      std::string::npos);
}

TEST(RenderSvg, GivesSeveralSeriesAColourAndALegendEntryEach) {
  // The second label contains markup characters, which must be escaped in the legend and in the
  // note alike.
  const Chart chart{"Insolation",
                    "Time (thousands of years)",
                    "Insolation (W/m²)",
                    {series("Latitude 65°, month 7", {{{0, 1}, {1, 2}}}),
                     series("Latitude 65°, month 1 & <more>", {{{0, 2}, {1, 3}}}, 2)}};
  const std::string svg = render_svg(chart);
  EXPECT_EQ(occurrences(svg, "<g class=\"series\""), 2u);
  // Finding each colour exactly once shows that the two series do not share one.
  EXPECT_EQ(occurrences(svg, "<g class=\"series\" color=\"#1f5fa8\""), 1u);
  EXPECT_EQ(occurrences(svg, "<g class=\"series\" color=\"#d1495b\""), 1u);
  EXPECT_NE(svg.find("class=\"legend-entry\">Latitude 65°, month 7</text>"), std::string::npos);
  EXPECT_NE(svg.find("class=\"legend-entry\">Latitude 65°, month 1 &amp; &lt;more&gt;</text>"), std::string::npos);
  // With several series the note begins with the label of the one it concerns.
  EXPECT_NE(
      svg.find(">Latitude 65°, month 1 &amp; &lt;more&gt;: 2 values too wide for their field were skipped</text>"),
      std::string::npos);
}

TEST(RenderSvg, KeepsTheDocumentOfAQuarterMillionPointsSmall) {
  PointRun run;
  // x runs from -1000 to just below 0, and y swings between 390 and 510.
  for (int i = 0; i < 250'000; ++i) run.push_back({i * 0.004 - 1000.0, 450.0 + 60.0 * std::sin(i * 0.01)});
  // One point far above the wave, which thinning by regular steps would probably miss.
  run[180'001].y = 700.0;
  const std::string svg = render_svg(one_series_chart({run}));
  EXPECT_LT(svg.size(), 40'000u);
  ASSERT_NE(svg.find(">700</text>"), std::string::npos) << "the spike sets the top of the scale";
  // The top of the plot is at y = 50 and the spike equals the top of the scale, 700. The label
  // could be right even if the line had lost the point, so the line's own coordinate is checked
  // too.
  EXPECT_NE(svg.find(",50.0 "), std::string::npos) << "the line reaches the top of the plot at the spike";
}

}  // namespace
}  // namespace kerbonix::plot
