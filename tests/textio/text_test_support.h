// What the text layer tests share: a console connected to files, and a fixture
// with a scratch directory that leaves no unit open behind a test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/scratch_directory.h"

namespace kerbonix::testing {

// The console reads the given input bytes and writes into a file, until the end of
// its scope, which connects the console to descriptors 0 and 1 again.
class ConsoleCapture {
 public:
  ConsoleCapture(const ScratchDirectory& scratch, std::string_view input);
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  // What the console showed so far.
  std::string output() const;

 private:
  std::string output_path_;
  int input_fd_;
  int output_fd_;
};

// Base fixture: a scratch directory, and every file unit closed after the test.
class TextLayerTest : public ::testing::Test {
 protected:
  void TearDown() override;
  // Writes the bytes into the named file of the scratch directory and opens it on the unit as an old file.
  void open_old_file(int unit, std::string_view name, std::string_view content) const;

  ScratchDirectory scratch;
};

}  // namespace kerbonix::testing
