// The document holds the title, the grid with its tick labels, one polyline
// per unbroken run of each series, then the legend and notes below the axes.
#include "tools/plot/svg_chart.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "tools/plot/nice_ticks.h"
#include "tools/plot/xml_text.h"

namespace kerbonix::plot {
namespace {

constexpr int image_width = 960;
constexpr int plot_left = 90;
constexpr int plot_top = 50;
constexpr int plot_height = 400;
constexpr int plot_bottom = plot_top + plot_height;
constexpr int plot_right = plot_left + plot_width_px;
constexpr int text_line_height = 20;
constexpr int first_text_line = plot_bottom + 75;
constexpr std::array<const char*, 8> series_colours = {"#1f5fa8", "#d1495b", "#2e8b57", "#e08a00",
                                                       "#6a4c93", "#00828c", "#8c5a2b", "#555555"};

struct Extent {
  double x_min = std::numeric_limits<double>::infinity();
  double x_max = -std::numeric_limits<double>::infinity();
  double y_min = std::numeric_limits<double>::infinity();
  double y_max = -std::numeric_limits<double>::infinity();
};

struct Frame {
  AxisScale x;
  AxisScale y;
  double px(double x_value) const { return plot_left + (x_value - x.low) / (x.high - x.low) * plot_width_px; }
  double py(double y_value) const { return plot_bottom - (y_value - y.low) / (y.high - y.low) * plot_height; }
};

Extent extent_of(const Chart& chart) {
  Extent extent;
  for (const ChartSeries& series : chart.series) {
    for (const Run& run : series.runs) {
      for (const Point& point : run) {
        extent.x_min = std::min(extent.x_min, point.x);
        extent.x_max = std::max(extent.x_max, point.x);
        extent.y_min = std::min(extent.y_min, point.y);
        extent.y_max = std::max(extent.y_max, point.y);
      }
    }
  }
  return extent;
}

std::string pixels(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string text_element(double x, double y, const char* attributes, const std::string& utf8_text) {
  return "<text x=\"" + pixels(x) + "\" y=\"" + pixels(y) + "\" " + attributes + ">" + escape_xml(utf8_text) +
         "</text>\n";
}

std::string grid_and_ticks(const Frame& frame) {
  std::string out = "<g class=\"grid\" stroke=\"#d9d9d9\" stroke-width=\"1\">\n";
  for (const double tick : frame.x.ticks) {
    const std::string x = pixels(frame.px(tick));
    out += "<line x1=\"" + x + "\" y1=\"" + pixels(plot_top) + "\" x2=\"" + x + "\" y2=\"" + pixels(plot_bottom) + "\"/>\n";
  }
  for (const double tick : frame.y.ticks) {
    const std::string y = pixels(frame.py(tick));
    out += "<line x1=\"" + pixels(plot_left) + "\" y1=\"" + y + "\" x2=\"" + pixels(plot_right) + "\" y2=\"" + y + "\"/>\n";
  }
  out += "</g>\n<g class=\"x-ticks\" text-anchor=\"middle\">\n";
  for (const double tick : frame.x.ticks) {
    out += text_element(frame.px(tick), plot_bottom + 18, "class=\"tick\"", tick_label(tick, frame.x));
  }
  out += "</g>\n<g class=\"y-ticks\" text-anchor=\"end\">\n";
  for (const double tick : frame.y.ticks) {
    out += text_element(plot_left - 6, frame.py(tick) + 4, "class=\"tick\"", tick_label(tick, frame.y));
  }
  return out + "</g>\n";
}

std::string axes_and_labels(const Chart& chart) {
  std::string out = "<rect class=\"frame\" x=\"" + pixels(plot_left) + "\" y=\"" + pixels(plot_top) + "\" width=\"" +
                    pixels(plot_width_px) + "\" height=\"" + pixels(plot_height) +
                    "\" fill=\"none\" stroke=\"#000000\"/>\n";
  out += text_element(image_width / 2.0, 30, "class=\"title\" text-anchor=\"middle\" font-size=\"17\"", chart.title);
  out += text_element((plot_left + plot_right) / 2.0, plot_bottom + 45, "class=\"x-label\" text-anchor=\"middle\"",
                      chart.x_label);
  const double y_centre = (plot_top + plot_bottom) / 2.0;
  out += "<text class=\"y-label\" text-anchor=\"middle\" transform=\"translate(24 " + pixels(y_centre) +
         ") rotate(-90)\">" + escape_xml(chart.y_label) + "</text>\n";
  return out;
}

std::string run_element(const Run& run, const Frame& frame) {
  const Run shown = decimate(run, frame.x.low, frame.x.high, plot_width_px);
  if (shown.size() == 1) {
    // A value between two gaps has no neighbour to join: a dot marks it.
    return "<circle cx=\"" + pixels(frame.px(shown[0].x)) + "\" cy=\"" + pixels(frame.py(shown[0].y)) +
           "\" r=\"1.5\" stroke=\"none\" fill=\"currentColor\"/>\n";
  }
  std::string points;
  for (const Point& point : shown) {
    if (!points.empty()) points += ' ';
    points += pixels(frame.px(point.x)) + ',' + pixels(frame.py(point.y));
  }
  return "<polyline points=\"" + points + "\"/>\n";
}

std::string series_elements(const Chart& chart, const Frame& frame) {
  std::string out;
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const char* colour = series_colours[i % series_colours.size()];
    out += std::string("<g class=\"series\" color=\"") + colour + "\" stroke=\"" + colour +
           "\" stroke-width=\"1.2\" stroke-linejoin=\"round\" fill=\"none\">\n";
    for (const Run& run : chart.series[i].runs) out += run_element(run, frame);
    out += "</g>\n";
  }
  return out;
}

std::string skipped_note(std::size_t count) {
  return count == 1 ? "1 value too wide for its field was skipped"
                    : std::to_string(count) + " values too wide for their field were skipped";
}

std::string text_line_element(int line, const char* attributes, const std::string& utf8_text) {
  return text_element(plot_left + 38, first_text_line + line * text_line_height + 4, attributes, utf8_text);
}

// Appends the legend (for more than one series) and the notes below the
// axes, one text line each; returns the number of lines.
int append_legend_and_notes(const Chart& chart, std::string& out) {
  const bool has_legend = chart.series.size() > 1;
  int line = 0;
  if (has_legend) {
    out += "<g class=\"legend\">\n";
    for (std::size_t i = 0; i < chart.series.size(); ++i, ++line) {
      const std::string y = pixels(first_text_line + line * text_line_height);
      out += std::string("<line x1=\"") + pixels(plot_left) + "\" y1=\"" + y + "\" x2=\"" + pixels(plot_left + 30) +
             "\" y2=\"" + y + "\" stroke=\"" + series_colours[i % series_colours.size()] + "\" stroke-width=\"2\"/>\n";
      out += text_line_element(line, "class=\"legend-entry\"", chart.series[i].label);
    }
    out += "</g>\n";
  }
  for (const ChartSeries& series : chart.series) {
    if (series.too_wide_count == 0) continue;
    const std::string note = skipped_note(series.too_wide_count);
    out += text_line_element(line++, "class=\"note\" fill=\"#7a2e00\"", has_legend ? series.label + ": " + note : note);
  }
  return line;
}

}  // namespace

std::string render_svg(const Chart& chart) {
  const Extent extent = extent_of(chart);
  const Frame frame{nice_scale(extent.x_min, extent.x_max, 10), nice_scale(extent.y_min, extent.y_max, 8)};

  std::string body = grid_and_ticks(frame) + axes_and_labels(chart) + series_elements(chart, frame);
  const int text_lines = append_legend_and_notes(chart, body);
  const int image_height = first_text_line - 5 + text_lines * text_line_height;

  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(image_width) + "\" height=\"" +
         std::to_string(image_height) + "\" viewBox=\"0 0 " + std::to_string(image_width) + ' ' +
         std::to_string(image_height) + "\" font-family=\"sans-serif\" font-size=\"13\">\n<title>" +
         escape_xml(chart.title) + "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n" + body +
         "</svg>\n";
}

}  // namespace kerbonix::plot
