// Cells of one colour that follow each other in a row are drawn as one rectangle; the
// colour bar is a gradient through the colour map's anchors, with the contour levels
// marked on it.
#include "plot/svg_heat_map.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plot/colour_map.h"
#include "plot/contour_lines.h"
#include "plot/grid_axis.h"
#include "plot/latitude_text.h"
#include "plot/nice_ticks.h"
#include "plot/svg_elements.h"
#include "plot/xml_text.h"

namespace kerbonix::plot {
namespace {

// Draws a heat map as one SVG string. render_heat_map_svg builds a Frame from the outer cell
// edges, and cells, contours and axes convert their data values to pixels through it, so they line
// up. colour_bar keeps a vertical scale of its own, from the map's low and high. The parts are
// joined in painting order, cells first, and the notes below the plot decide the image height. The
// layout constants derive from left, top and the plot size, so moving one shifts what depends on
// it.
constexpr int image_width = 960;
constexpr int left = 90;
constexpr int top = 50;
constexpr int right = left + heat_map_columns;
constexpr int bottom = top + heat_map_rows;
constexpr int bar_left = right + 30;
constexpr int bar_width = 18;
constexpr int first_note_line = bottom + 82;
constexpr double tick_digit_width = 7.5;  // of the tick labels' font
constexpr int note_line_height = 20;

// Takes two corners and writes a width and height, so x2 and y2 must not be smaller than x1 and
// y1.
std::string rect_element(double x1, double y1, double x2, double y2, const std::string& fill) {
  return "<rect x=\"" + pixels(x1) + "\" y=\"" + pixels(y1) + "\" width=\"" + pixels(x2 - x1) + "\" height=\"" +
         pixels(y2 - y1) + "\" fill=\"" + fill + "\"/>\n";
}

// Maps data values to pixels. Each scale needs high different from low, as their difference is a
// divisor.
struct Frame {
  AxisScale x;
  AxisScale y;
  double px(double v) const { return left + (v - x.low) / (x.high - x.low) * heat_map_columns; }
  // SVG's y grows downwards, so the value is subtracted from bottom: y.low lands on bottom and
  // y.high on top.
  double py(double v) const { return bottom - (v - y.low) / (y.high - y.low) * heat_map_rows; }
};

// Position of value within the map's range: with low 10 and high 30, 15 gives 0.25. A map of one
// single value has no range to divide by and gets 0.5.
double fraction_of(const HeatMap& map, double value) {
  return map.high > map.low ? (value - map.low) / (map.high - map.low) : 0.5;
}

// Cell bounds on whole pixels, so that neighbouring rectangles meet without a seam.
std::string cells(const HeatMap& map, const Frame& frame) {
  std::string out = "<g class=\"cells\" shape-rendering=\"crispEdges\">\n";
  const std::size_t nx = map.xs.size();
  std::vector<double> x_pixels;
  // There must be one more edge than columns, since a run ending with the last cell reads
  // x_pixels[nx].
  for (double edge : map.x_edges) x_pixels.push_back(std::round(frame.px(edge)));
  for (std::size_t j = 0; j < map.ys.size(); ++j) {
    // The upper edge of row j is y_edges[j + 1], because larger values lie higher in the image.
    const double y_top = std::round(frame.py(map.y_edges[j + 1]));
    const double y_bottom = std::round(frame.py(map.y_edges[j]));
    std::size_t run_start = 0;
    std::string run_colour;
    // One step beyond the last cell, so that the run still open at the end of the row is drawn
    // too. With colours A A B, i = 2 draws A over cells 0 and 1, and i = 3 draws B.
    for (std::size_t i = 0; i <= nx; ++i) {
      // Values are stored row by row, nx to a row; the extra step reads no element.
      const double value = i < nx ? map.values[j * nx + i] : 0.0;
      const std::string colour =
          i == nx ? "" : (std::isfinite(value) ? colour_at(fraction_of(map, value)) : missing_value_colour);
      if (i > 0 && colour != run_colour) {
        out += rect_element(x_pixels[run_start], y_top, x_pixels[i], y_bottom, run_colour);
        run_start = i;
      }
      run_colour = colour;
    }
  }
  return out + "</g>\n";
}

std::string contours(const HeatMap& map, const Frame& frame) {
  if (map.contour_levels.empty()) return "";
  std::string out =
      "<g class=\"contours\" stroke=\"#ffffff\" stroke-opacity=\"0.75\" stroke-width=\"0.8\" fill=\"none\">\n";
  for (double level : map.contour_levels) {
    std::string path;
    // Each segment becomes its own move and line, so the segments may come in any order and need
    // not join.
    for (const ContourSegment& s : contour_segments(map.xs, map.ys, map.values, level)) {
      path += "M" + pixels(frame.px(s.x1)) + " " + pixels(frame.py(s.y1)) + "L" + pixels(frame.px(s.x2)) + " " +
              pixels(frame.py(s.y2));
    }
    // A level that crosses no cell leaves no empty path element behind.
    if (!path.empty()) out += "<path data-level=\"" + shortest_number(level) + "\" d=\"" + path + "\"/>\n";
  }
  return out + "</g>\n";
}

std::string axes(const HeatMap& map, const Frame& frame) {
  std::string out = "<rect class=\"frame\" x=\"" + pixels(left) + "\" y=\"" + pixels(top) + "\" width=\"" +
                    pixels(heat_map_columns) + "\" height=\"" + pixels(heat_map_rows) +
                    "\" fill=\"none\" stroke=\"#000000\"/>\n";
  out += "<g class=\"x-ticks\" text-anchor=\"middle\">\n";
  for (double tick : frame.x.ticks) {
    out += "<g stroke=\"#000000\">" + line_element(frame.px(tick), bottom, frame.px(tick), bottom + 5) + "</g>\n";
    out += text_element(frame.px(tick), bottom + 19, "class=\"tick\"", tick_text(map.x, tick, frame.x));
    const std::string month = month_mark(map.x, tick);
    // The month stands on a second line under the tick label; on the y axis it goes in front of
    // the label instead.
    if (!month.empty()) out += text_element(frame.px(tick), bottom + 35, "class=\"month\" fill=\"#555555\"", month);
  }
  out += "</g>\n<g class=\"y-ticks\" text-anchor=\"end\">\n";
  for (double tick : frame.y.ticks) {
    out += "<g stroke=\"#000000\">" + line_element(left - 5, frame.py(tick), left, frame.py(tick)) + "</g>\n";
    std::string label = tick_text(map.y, tick, frame.y);
    const std::string month = month_mark(map.y, tick);
    if (!month.empty()) label = month + " " + label;
    // The baseline is set 4 pixels below the tick, which brings the digits roughly level with it.
    out += text_element(left - 8, frame.py(tick) + 4, "class=\"tick\"", label);
  }
  out += "</g>\n";
  out += text_element(image_width / 2.0, 30, "class=\"title\" text-anchor=\"middle\" font-size=\"17\"", map.title);
  // Month marks at bottom + 35 take up room, so the axis title moves from 42 to 58 pixels below
  // the plot when the mark for 0 is not empty.
  const bool months_marked = !month_mark(map.x, 0).empty();
  out += text_element((left + right) / 2.0, bottom + (months_marked ? 58 : 42),
                      "class=\"x-label\" text-anchor=\"middle\"", axis_title(map.x));
  return out + "<text class=\"y-label\" text-anchor=\"middle\" transform=\"translate(20 " +
         pixels((top + bottom) / 2.0) + ") rotate(-90)\">" + escape_xml(axis_title(map.y)) + "</text>\n";
}

std::string colour_bar(const HeatMap& map) {
  // The gradient runs from y 1 to y 0, so offset 0, the first anchor, is at the foot of the bar.
  std::string out = "<defs><linearGradient id=\"colour-scale\" x1=\"0\" y1=\"1\" x2=\"0\" y2=\"0\">\n";
  for (int k = 0; k < colour_anchor_count; ++k) {
    // Evenly spaced offsets from 0 to 1; the division needs at least two anchors. With five, they
    // are 0, 0.25, 0.5, 0.75 and 1.
    out += "<stop offset=\"" + shortest_number(static_cast<double>(k) / (colour_anchor_count - 1)) +
           "\" stop-color=\"" + colour_anchor(k) + "\"/>\n";
  }
  out += "</linearGradient></defs>\n<g class=\"colour-bar\">\n";
  out += "<rect x=\"" + pixels(bar_left) + "\" y=\"" + pixels(top) + "\" width=\"" + pixels(bar_width) +
         "\" height=\"" + pixels(heat_map_rows) + "\" fill=\"url(#colour-scale)\" stroke=\"#000000\"/>\n";
  const double low = map.low;
  // A map without a range gets a bar of height 1 in value, which keeps bar_y from dividing by
  // zero.
  const double high = map.high > map.low ? map.high : map.low + 1;
  const auto bar_y = [&](double v) { return bottom - (v - low) / (high - low) * heat_map_rows; };
  out += "<g stroke=\"#ffffff\" stroke-opacity=\"0.75\">\n";
  for (double level : map.contour_levels) {
    out += line_element(bar_left, bar_y(level), bar_left + bar_width, bar_y(level));
  }
  out += "</g>\n<g stroke=\"#000000\">\n";
  // Only the ticks and their label format come from this scale; bar_y keeps using low and high, so
  // ticks and contour marks share one mapping.
  const AxisScale scale = nice_scale(low, high, 6, AxisBounds::data);
  for (double tick : scale.ticks) {
    out += line_element(bar_left + bar_width, bar_y(tick), bar_left + bar_width + 4, bar_y(tick));
  }
  out += "</g>\n";
  std::size_t widest = 0;
  for (double tick : scale.ticks) {
    const std::string label = tick_label(tick, scale);
    // Text width is estimated from the character count: a widest label of 4 characters puts
    // label_x at 18 + 7 + 30 + 18 = 73 pixels right of bar_left.
    widest = std::max(widest, label.size());
    out += text_element(bar_left + bar_width + 7, bar_y(tick) + 4, "class=\"tick\"", label);
  }
  // Beside the widest tick label, its baseline to the right.
  const double label_x = bar_left + bar_width + 7 + tick_digit_width * static_cast<double>(widest) + 18;
  return out + "<text class=\"value-label\" text-anchor=\"middle\" transform=\"translate(" + pixels(label_x) + " " +
         pixels((top + bottom) / 2.0) + ") rotate(-90)\">" + escape_xml(map.value_title) + "</text>\n</g>\n";
}

}  // namespace

std::string render_heat_map_svg(const HeatMap& map) {
  // front and back need non-empty edge lists. Edges rather than cell centres are used so that the
  // outermost cells fit whole inside the frame.
  const Frame frame{axis_scale(map.x, map.x_edges.front(), map.x_edges.back(), 10),
                    axis_scale(map.y, map.y_edges.front(), map.y_edges.back(), 8)};
  std::string body = cells(map, frame) + contours(map, frame) + axes(map, frame) + colour_bar(map);
  int notes = 0;
  // Each call places its text one line lower and counts it; the count is needed again for the
  // height, so the document is assembled after the last note.
  const auto note = [&](const std::string& text) {
    body += text_element(left, first_note_line + notes++ * note_line_height, "class=\"note\"", text);
  };
  if (map.contour_step > 0) {
    note("White lines every " + shortest_number(map.contour_step) + (map.value_unit.empty() ? "" : " ") +
         map.value_unit);
  }
  if (map.has_missing) note("Grey: no value");
  // Leaves 12 pixels below the last baseline: with two notes it is at bottom + 102 and the image
  // ends at bottom + 114.
  return svg_document(image_width, first_note_line - 8 + notes * note_line_height, map.title, body);
}

}  // namespace kerbonix::plot
