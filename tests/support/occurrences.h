// How often a part stands in a text, counted from the start without overlaps.
#pragma once

#include <cstddef>
#include <string>

namespace kerbonix::testing {

inline std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

}  // namespace kerbonix::testing
