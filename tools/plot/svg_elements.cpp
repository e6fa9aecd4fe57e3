// Numbers by snprintf with one decimal; text through escape_xml.
#include "plot/svg_elements.h"

#include <cstdio>

#include "plot/xml_text.h"

namespace kerbonix::plot {

// Builds SVG markup as strings, sending each coordinate through pixels and leaving attributes and
// body as the caller wrote them.
std::string pixels(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string text_element(double x, double y, const std::string& attributes, const std::string& utf8_text) {
  return "<text x=\"" + pixels(x) + "\" y=\"" + pixels(y) + "\" " + attributes + ">" + escape_xml(utf8_text) +
         "</text>\n";
}

// Nothing separates y2's closing quote from attributes, so a non-empty attributes string must
// begin with its own blank; text_element supplies that blank itself.
std::string line_element(double x1, double y1, double x2, double y2, const std::string& attributes) {
  return "<line x1=\"" + pixels(x1) + "\" y1=\"" + pixels(y1) + "\" x2=\"" + pixels(x2) + "\" y2=\"" + pixels(y2) +
         "\"" + attributes + "/>\n";
}

// The viewBox repeats width and height, so one user unit is one pixel. The white rectangle
// precedes body because later elements paint over earlier ones.
std::string svg_document(int width, int height, const std::string& utf8_title, const std::string& body) {
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w +
         "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
         "\" font-family=\"sans-serif\" font-size=\"13\">\n<title>" + escape_xml(utf8_title) +
         "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n" + body + "</svg>\n";
}

}  // namespace kerbonix::plot
