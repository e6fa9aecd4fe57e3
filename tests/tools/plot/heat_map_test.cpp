// Heat maps: cell bounds, merging cells without losing an extreme, the contour levels,
// and the contour segments of marching squares.
#include "plot/heat_map.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plot/contour_lines.h"

namespace kerbonix::plot {
namespace {

GridView field_view(GridField field, ValueQuantity quantity = {"insolation", "W/m²"}) {
  return {quantity, {{GridAxis::time, 0}}, std::move(field)};
}

TEST(HeatMap, CellsReachHalfwayToTheirNeighbours) {
  const GridView view =
      field_view({GridAxis::true_longitude, GridAxis::latitude, {0, 10, 30}, {-10, 10}, {0, 100, 200, 300, 400, 500}});
  const HeatMap map = build_heat_map(view, std::get<GridField>(view.shape), 720, 400);
  EXPECT_EQ(map.x_edges, (std::vector<double>{-5, 5, 20, 40}));
  EXPECT_EQ(map.y_edges, (std::vector<double>{-20, 0, 20}));
  EXPECT_EQ(map.values, std::get<GridField>(view.shape).values);
  EXPECT_EQ(map.low, 0);
  EXPECT_EQ(map.high, 500);
  EXPECT_EQ(map.title, "Insolation, date 0 kyr");
  EXPECT_EQ(map.value_title, "Insolation (W/m²)");
  EXPECT_EQ(map.contour_step, 50);
  EXPECT_EQ(map.contour_levels.size(), 11u);
  EXPECT_FALSE(map.has_missing);
}

// A 30-degree grid of latitudes: the rows at the poles are half as tall as the others.
TEST(HeatMap, CellsOfLatitudeEndAtThePoles) {
  const std::vector<double> latitudes = {-90, -60, -30, 0, 30, 60, 90};
  const GridView view =
      field_view({GridAxis::true_longitude, GridAxis::latitude, {0, 180}, latitudes, std::vector<double>(14, 1.0)});
  const HeatMap map = build_heat_map(view, std::get<GridField>(view.shape), 720, 400);
  EXPECT_EQ(map.y_edges, (std::vector<double>{-90, -75, -45, -15, 15, 45, 75, 90}));
  EXPECT_EQ(map.x_edges, (std::vector<double>{-90, 90, 270}));  // longitudes are not clipped
}

TEST(HeatMap, MergedCellsKeepTheirExtremes) {
  // Ten columns into five: each pair shows the value farther from the field's mean, 82 / 9.
  GridField field{GridAxis::time, GridAxis::latitude, {}, {0, 1}, {}};
  for (int i = 0; i < 10; ++i) field.xs.push_back(i);
  const double row[10] = {1, 2, 3, 90, 5, 5, 7, std::nan(""), -40, 9};
  for (int j = 0; j < 2; ++j) field.values.insert(field.values.end(), row, row + 10);
  const GridView view = field_view(field);
  const HeatMap map = build_heat_map(view, field, 5, 400);
  ASSERT_EQ(map.xs.size(), 5u);
  EXPECT_EQ(map.xs[0], 0.5);
  EXPECT_EQ(map.x_edges.front(), -0.5);
  EXPECT_EQ(map.x_edges[1], 1.5);
  EXPECT_EQ(map.x_edges.back(), 9.5);
  // {1, 2}: 1; {3, 90}: 90; {5, 5}: 5; {7, NaN}: 7; {-40, 9}: -40.
  EXPECT_EQ(std::vector<double>(map.values.begin(), map.values.begin() + 5), (std::vector<double>{1, 90, 5, 7, -40}));
  EXPECT_EQ(map.low, -40);
  EXPECT_EQ(map.high, 90);
}

TEST(HeatMap, ContoursOnlyWhereTheyHelp) {
  const auto step_of = [](double low, double high, ValueQuantity quantity) {
    const GridView view =
        field_view({GridAxis::time, GridAxis::latitude, {0, 1}, {0, 1}, {low, high, low, high}}, quantity);
    return build_heat_map(view, std::get<GridField>(view.shape), 720, 400).contour_step;
  };
  EXPECT_EQ(step_of(100, 520, {"insolation", "W/m²"}), 50);
  EXPECT_EQ(step_of(400, 430, {"insolation", "W/m²"}), 0) << "no line at all inside the range";
  EXPECT_EQ(step_of(0, 5000, {"insolation", "W/m²"}), 0) << "a hundred lines";
  EXPECT_EQ(step_of(2, 11, {"energy", "GJ/m²"}), 1);
  EXPECT_EQ(step_of(7, 7, {"energy", "GJ/m²"}), 0);
}

TEST(ContourLines, CrossTheEdgesWhereTheLevelLies) {
  // One square, row by row: 0 and 100 at y = 0, 100 and 200 at y = 1.
  const std::vector<ContourSegment> segments = contour_segments({0, 1}, {0, 1}, {0, 100, 100, 200}, 50);
  // Level 50 lies halfway between 0 and 100, so the line crosses the bottom edge at x = 0.5 and
  // the left edge at y = 0.5, cutting off the corner with 0. The other two edges have both ends
  // above the level and are not crossed.
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_DOUBLE_EQ(segments[0].x1, 0.5);
  EXPECT_DOUBLE_EQ(segments[0].y1, 0.0);
  EXPECT_DOUBLE_EQ(segments[0].x2, 0.0);
  EXPECT_DOUBLE_EQ(segments[0].y2, 0.5);
  // A level above all corners gives no segment, nor does a square with a missing corner, where no
  // crossing could be interpolated.
  EXPECT_TRUE(contour_segments({0, 1}, {0, 1}, {0, 100, 100, 200}, 300).empty());
  EXPECT_TRUE(contour_segments({0, 1}, {0, 1}, {0, 100, std::nan(""), 100}, 50).empty());
}

TEST(ContourLines, SaddlesSplitByTheMean) {
  // High at (0, 0) and (1, 1), low at (1, 0) and (0, 1). The mean 50 is above 40: the
  // high corners join, and the two segments cut off the low ones.
  const std::vector<ContourSegment> joined = contour_segments({0, 1}, {0, 1}, {100, 0, 0, 100}, 40);
  ASSERT_EQ(joined.size(), 2u);
  for (const ContourSegment& s : joined) {
    // At level 40 one segment runs from (0.6, 0) to (1, 0.4), with its middle at (0.8, 0.2),
    // beside the low corner (1, 0). Split the other way, a segment from (0.6, 0) to (0, 0.6) would
    // have its middle at (0.3, 0.3) and fail the check.
    const double mid_x = 0.5 * (s.x1 + s.x2);
    const double mid_y = 0.5 * (s.y1 + s.y2);
    const bool near_low_corner = (mid_x > 0.5 && mid_y < 0.5) || (mid_x < 0.5 && mid_y > 0.5);
    EXPECT_TRUE(near_low_corner);
  }
}

}  // namespace
}  // namespace kerbonix::plot
