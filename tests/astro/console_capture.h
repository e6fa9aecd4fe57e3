// Connects the console to temporary files for one test: a given number of empty
// answer lines as input, and the bytes the program writes as output.
#pragma once

#include <cstdio>
#include <string>

namespace kerbonix::testing {

class ConsoleCapture {
 public:
  explicit ConsoleCapture(int answer_lines);
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  // Everything written to the console so far.
  std::string output() const;

 private:
  std::FILE* input_;
  std::FILE* output_;
};

}  // namespace kerbonix::testing
