// The SVG document of a heat map: the cells inside the frame, and the label of the
// colour bar beside it, right of its tick labels.
#include "plot/svg_heat_map.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace kerbonix::plot {
namespace {

// A field over latitudes every 30 degrees from pole to pole and four longitudes.
std::string coarse_map_svg() {
  const std::vector<double> latitudes = {-90, -60, -30, 0, 30, 60, 90};
  std::vector<double> values;
  for (std::size_t j = 0; j < latitudes.size(); ++j) {
    for (int i = 0; i < 4; ++i) values.push_back(100.0 * static_cast<double>(j + i));
  }
  const GridView view{{"insolation", "W/m²"},
                      {{GridAxis::time, 0}},
                      GridField{GridAxis::true_longitude, GridAxis::latitude, {0, 90, 180, 270}, latitudes, values}};
  return render_heat_map_svg(build_heat_map(view, std::get<GridField>(view.shape), heat_map_columns, heat_map_rows));
}

// The frame of the cells: 90 to 810 across, 50 to 450 down.
TEST(RenderHeatMapSvg, CellsStayInsideTheFrame) {
  const std::string svg = coarse_map_svg();
  const std::string cells =
      svg.substr(svg.find("<g class=\"cells\""), svg.find("</g>") - svg.find("<g class=\"cells\""));
  const std::regex rect("<rect x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" width=\"([0-9.]+)\" height=\"([0-9.]+)\"");
  std::size_t count = 0;
  double lowest_top = 1e9, highest_bottom = -1e9;
  for (auto match = std::sregex_iterator(cells.begin(), cells.end(), rect); match != std::sregex_iterator(); ++match) {
    ++count;
    lowest_top = std::min(lowest_top, std::stod((*match)[2]));
    highest_bottom = std::max(highest_bottom, std::stod((*match)[2]) + std::stod((*match)[4]));
  }
  EXPECT_GE(count, 7u);
  EXPECT_EQ(lowest_top, 50);
  EXPECT_EQ(highest_bottom, 450);
}

// The bar spans 840 to 858, its tick labels begin at 865 and hold three digits.
TEST(RenderHeatMapSvg, TheColourBarsLabelStandsBesideItsTicks) {
  const std::string svg = coarse_map_svg();
  std::smatch label;
  ASSERT_TRUE(std::regex_search(svg, label, std::regex("class=\"value-label\"[^>]*translate\\(([0-9.]+) ")));
  const double x = std::stod(label[1]);
  EXPECT_GT(x, 865 + 3 * 7);
  EXPECT_LT(x, 858 + 60);
  EXPECT_NE(svg.find(">Insolation (W/m²)</text>"), std::string::npos);
}

}  // namespace
}  // namespace kerbonix::plot
