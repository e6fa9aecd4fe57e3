// The pieces that every chart's SVG document is made of: pixel numbers, text and line
// elements, and the document around them.
#pragma once

#include <string>

namespace kerbonix::plot {

// A pixel coordinate with one decimal.
std::string pixels(double value);

// A text element holding UTF-8 text, escaped.
std::string text_element(double x, double y, const std::string& attributes, const std::string& utf8_text);

std::string line_element(double x1, double y1, double x2, double y2, const std::string& attributes = "");

// The standalone document: its size, its title and the elements, on a white ground.
std::string svg_document(int width, int height, const std::string& utf8_title, const std::string& body);

}  // namespace kerbonix::plot
