// Console capture for the text layer tests.
#include "text_test_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "tests/support/file_bytes.h"
#include "textio/console.h"
#include "textio/console_attachment.h"
#include "textio/file_statements.h"

namespace kerbonix::testing {

// Points the console at two files of the scratch directory. The input bytes are written out before
// their file is opened for reading, and the output file is created or emptied. The console is
// attached only after both descriptors are known to be valid.
ConsoleCapture::ConsoleCapture(const ScratchDirectory& scratch, std::string_view input)
    : output_path_((scratch / "console.out").string()) {
  input_fd_ = ::open(scratch.write("console.in", input).c_str(), O_RDONLY | O_CLOEXEC);
  output_fd_ = ::open(output_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (input_fd_ < 0 || output_fd_ < 0) throw std::runtime_error("console files cannot be opened");
  attach_console(input_fd_, output_fd_);
}

ConsoleCapture::~ConsoleCapture() {
  // The console goes back to descriptors 0 and 1 first, so it is not left attached to descriptors
  // that are already closed.
  attach_console(0, 1);
  ::close(input_fd_);
  ::close(output_fd_);
}

std::string ConsoleCapture::output() const { return read_file(output_path_); }

void TextLayerTest::TearDown() { close_all_units_quietly(); }

void TextLayerTest::open_old_file(int unit, std::string_view name, std::string_view content) const {
  open_unit(unit, scratch.write(name, content).string(), OpenStatus::old);
}

}  // namespace kerbonix::testing
