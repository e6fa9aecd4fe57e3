// Temporary-file console for the pause tests.
#include "tests/astro/console_capture.h"

#include <unistd.h>

#include <string>

#include "textio/console.h"

namespace kerbonix::testing {

// Puts the console on two temporary files for the lifetime of the object. The answers are flushed
// and the descriptor rewound before attaching, so reading starts at the first one; the destructor
// reattaches descriptors 0 and 1 before closing the files.
ConsoleCapture::ConsoleCapture(int answer_lines)
    : input_(std::tmpfile()), output_(std::tmpfile()) {
  const std::string answers(static_cast<std::size_t>(answer_lines), '\n');
  std::fwrite(answers.data(), 1, answers.size(), input_);
  std::fflush(input_);
  lseek(fileno(input_), 0, SEEK_SET);
  attach_console(fileno(input_), fileno(output_));
}

ConsoleCapture::~ConsoleCapture() {
  attach_console(0, 1);
  std::fclose(input_);
  std::fclose(output_);
}

std::string ConsoleCapture::output() const {
  std::string text;
  char buffer[256];
  const int fd = fileno(output_);
  for (off_t offset = 0;;) {
    // pread takes its own offset and leaves the descriptor's position alone, so output can be
    // inspected between writes.
    const ssize_t got = pread(fd, buffer, sizeof buffer, offset);
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    offset += got;
  }
  return text;
}

}  // namespace kerbonix::testing
