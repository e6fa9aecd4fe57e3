// The document holds the title, the grid with its tick labels, one polyline
// per unbroken run of each series, then the legend and notes below the axes.
#include "plot/svg_chart.h"

#include <array>
#include <vector>

#include "plot/latitude_text.h"
#include "plot/plot_frame.h"
#include "plot/svg_elements.h"
#include "plot/xml_text.h"

namespace kerbonix::plot {
namespace {

// Builds the drawing as one growing string: render_svg fixes the scales with frame_for, appends
// the grid, the axes and the series, then the legend and notes, and wraps the result in a
// document. SVG paints later elements over earlier ones, so the curves lie above the grid. Grid
// lines, tick labels and curves are placed through the same PlotFrame and therefore agree. The
// image height depends on the number of text lines, so the document can be made only after
// append_legend_and_notes has returned.
constexpr int text_line_height = 20;
constexpr int first_text_line = plot_bottom + 75;
constexpr int legend_text_x = plot_left + 38;
constexpr std::array<const char*, 8> series_colours = {"#1f5fa8", "#d1495b", "#2e8b57", "#e08a00",
                                                       "#6a4c93", "#00828c", "#8c5a2b", "#555555"};

// A series of fewer points shows each of them: a line alone hides how few they are.
constexpr std::size_t fewest_unmarked_points = 30;
constexpr double marker_radius = 2.5;

// Colours repeat after eight series, so index 8 looks like index 0. Curves and legend both ask
// here, which keeps them matched.
const char* colour_of(std::size_t series_index) { return series_colours[series_index % series_colours.size()]; }

std::string grid_and_ticks(const Chart& chart, const PlotFrame& frame) {
  std::string out = "<g class=\"grid\" stroke=\"#d9d9d9\" stroke-width=\"1\">\n";
  for (const double tick : frame.x.ticks) {
    out += line_element(frame.pixel_x(tick), plot_top, frame.pixel_x(tick), plot_bottom);
  }
  for (const double tick : frame.y.ticks) {
    out += line_element(plot_left, frame.pixel_y(tick), plot_right, frame.pixel_y(tick));
  }
  out += "</g>\n<g class=\"x-ticks\" text-anchor=\"middle\">\n";
  for (const double tick : frame.x.ticks) {
    // A chart without x_axis has plain numbers as tick labels; otherwise the axis decides how a
    // tick is written and whether a month mark stands in a second row, 15 pixels lower.
    const std::string label = chart.x_axis ? tick_text(*chart.x_axis, tick, frame.x) : tick_label(tick, frame.x);
    out += text_element(frame.pixel_x(tick), plot_bottom + 18, "class=\"tick\"", label);
    const std::string month = chart.x_axis ? month_mark(*chart.x_axis, tick) : "";
    if (!month.empty()) {
      out += text_element(frame.pixel_x(tick), plot_bottom + 33, "class=\"month\" fill=\"#555555\"", month);
    }
  }
  out += "</g>\n<g class=\"y-ticks\" text-anchor=\"end\">\n";
  for (const double tick : frame.y.ticks) {
    // The text ends 6 pixels left of the frame, and the 4 pixels down bring the middle of the
    // digits, rather than their baseline, to the grid line.
    out += text_element(plot_left - 6, frame.pixel_y(tick) + 4, "class=\"tick\"", tick_label(tick, frame.y));
  }
  return out + "</g>\n";
}

std::string axes_and_labels(const Chart& chart) {
  std::string out = "<rect class=\"frame\" x=\"" + pixels(plot_left) + "\" y=\"" + pixels(plot_top) + "\" width=\"" +
                    pixels(plot_width) + "\" height=\"" + pixels(plot_height) +
                    "\" fill=\"none\" stroke=\"#000000\"/>\n";
  out += text_element(image_width / 2.0, 30, "class=\"title\" text-anchor=\"middle\" font-size=\"17\"", chart.title);
  // The mark at 0 answers for the whole axis: if there is one, the axis label moves from 45 to 52
  // pixels below the plot to clear the row of months at 33.
  const bool months_marked = chart.x_axis && !month_mark(*chart.x_axis, 0).empty();
  out += text_element((plot_left + plot_right) / 2.0, plot_bottom + (months_marked ? 52 : 45),
                      "class=\"x-label\" text-anchor=\"middle\"", chart.x_label);
  const double y_centre = (plot_top + plot_bottom) / 2.0;
  // The text is drawn at the origin, turned to read upwards and then moved to the middle of the
  // axis. It does not pass through text_element, so it has to be escaped here.
  return out + "<text class=\"y-label\" text-anchor=\"middle\" transform=\"translate(24 " + pixels(y_centre) +
         ") rotate(-90)\">" + escape_xml(chart.y_label) + "</text>\n";
}

std::string marker(const Point& point, const PlotFrame& frame, double radius) {
  // currentColor takes the color attribute that series_elements sets on the group, and the stroke
  // of none stops the dot from inheriting the group's outline, which would enlarge it.
  return "<circle cx=\"" + pixels(frame.pixel_x(point.x)) + "\" cy=\"" + pixels(frame.pixel_y(point.y)) + "\" r=\"" +
         pixels(radius) + "\" stroke=\"none\" fill=\"currentColor\"/>\n";
}

std::string run_element(const PointRun& run, const PlotFrame& frame, bool marked) {
  // The columns are those of the whole x axis, not of this run, so each is one pixel wide. A run
  // with ascending x keeps at most 1680 points, two for each of 840 columns.
  const PointRun shown = decimate(run, frame.x.low, frame.x.high, plot_width);
  std::string out;
  if (marked) {
    for (const Point& point : shown) out += marker(point, frame, marker_radius);
  } else if (shown.size() == 1) {
    // A value between two gaps has no neighbour to join: a dot marks it.
    return marker(shown[0], frame, 1.5);
  }
  // Only a marked run can still have a single point here; its marker is already in out, and a
  // polyline needs two points.
  if (shown.size() == 1) return out;
  std::string points;
  for (const Point& point : shown) {
    if (!points.empty()) points += ' ';
    points += pixels(frame.pixel_x(point.x)) + ',' + pixels(frame.pixel_y(point.y));
  }
  return out + "<polyline points=\"" + points + "\"/>\n";
}

std::size_t point_count(const ChartSeries& series) {
  // Counts the points before decimation, and only those with values, since the runs hold no
  // others.
  std::size_t count = 0;
  for (const PointRun& run : series.runs) count += run.size();
  return count;
}

std::string series_elements(const Chart& chart, const PlotFrame& frame) {
  std::string out;
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const std::string colour = colour_of(i);
    out += "<g class=\"series\" color=\"" + colour + "\" stroke=\"" + colour +
           "\" stroke-width=\"1.2\" stroke-linejoin=\"round\" fill=\"none\">\n";
    // Decided for the series as a whole, so that all its runs look alike: 29 points are marked, 30
    // are not.
    const bool marked = point_count(chart.series[i]) < fewest_unmarked_points;
    for (const PointRun& run : chart.series[i].runs) out += run_element(run, frame, marked);
    out += "</g>\n";
  }
  return out;
}

std::string skipped_note(std::size_t count) {
  return count == 1 ? "1 value too wide for its field was skipped"
                    : std::to_string(count) + " values too wide for their field were skipped";
}

// An x value as the notes write it: latitudes with their hemisphere, dates in kyr.
std::string x_text(const Chart& chart, double x) {
  if (!chart.x_axis) return shortest_number(x);
  switch (*chart.x_axis) {
    case GridAxis::latitude:
      return latitude_text(x);
    case GridAxis::time:
      return shortest_number(x) + " kyr";
    case GridAxis::true_longitude:
    case GridAxis::mean_longitude:
      return shortest_number(x) + "°";
    default:
      return shortest_number(x);
  }
}

// "No value at the first 20 points (-1020 to -1001 kyr), left out of the chart".
std::string missing_note(const Chart& chart, const MissingRange& missing, const char* end) {
  // The bracket opened in this text is closed in the return line. A count of 1 names one x value,
  // and a larger count names the first and the last.
  const std::string where = missing.count == 1
                                ? std::string("the ") + end + " point (" + x_text(chart, missing.first)
                                : std::string("the ") + end + " " + std::to_string(missing.count) + " points (" +
                                      x_text(chart, missing.first) + " to " + x_text(chart, missing.last);
  return "No value at " + where + "), left out of the chart";
}

double text_line_y(int line) { return first_text_line + line * text_line_height; }

// Appends the legend (for more than one series) and the notes below the
// axes, one text line each; returns the number of lines.
int append_legend_and_notes(const Chart& chart, std::string& out) {
  const bool has_legend = chart.series.size() > 1;
  int line = 0;
  if (has_legend) {
    out += "<g class=\"legend\">\n";
    for (std::size_t i = 0; i < chart.series.size(); ++i, ++line) {
      const std::string stroke = std::string(" stroke=\"") + colour_of(i) + "\" stroke-width=\"2\"";
      out += line_element(plot_left, text_line_y(line), plot_left + 30, text_line_y(line), stroke);
      out += text_element(legend_text_x, text_line_y(line) + 4, "class=\"legend-entry\"", chart.series[i].label);
    }
    out += "</g>\n";
  }
  for (const ChartSeries& series : chart.series) {
    std::vector<std::string> notes;
    if (series.too_wide_count > 0) notes.push_back(skipped_note(series.too_wide_count));
    if (series.missing.before.count > 0) notes.push_back(missing_note(chart, series.missing.before, "first"));
    if (series.missing.after.count > 0) notes.push_back(missing_note(chart, series.missing.after, "last"));
    for (const std::string& note : notes) {
      // Notes name their series only when there is a legend; a lone series needs no name, and its
      // notes start at the left edge of the plot. Each note takes one line through line++.
      out += text_element(has_legend ? legend_text_x : plot_left, text_line_y(line++) + 4,
                          "class=\"note\" fill=\"#7a2e00\"", has_legend ? series.label + ": " + note : note);
    }
  }
  return line;
}

}  // namespace

std::string render_svg(const Chart& chart) {
  // frame_for finds the scales from the points themselves, so a chart without a point must not get
  // this far.
  const PlotFrame frame = frame_for(chart);
  std::string body = grid_and_ticks(chart, frame) + axes_and_labels(chart) + series_elements(chart, frame);
  const int text_lines = append_legend_and_notes(chart, body);
  // Without text lines the image is 520 pixels high, and each line adds 20. With three lines it is
  // 580, while the last baseline lies at 569.
  return svg_document(image_width, first_text_line - 5 + text_lines * text_line_height, chart.title, body);
}

}  // namespace kerbonix::plot
