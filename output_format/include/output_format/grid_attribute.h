// A global attribute of a grid file: what a run records of itself in the file.
#pragma once

#include <string>
#include <vector>

namespace kerbonix {

// Text, or numbers when the text is empty.
struct GridAttribute {
  std::string name;
  std::string text;
  std::vector<double> numbers;
};

}  // namespace kerbonix
