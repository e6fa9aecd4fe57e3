// Helpers for the text layer tests: a scratch directory for files, a console
// connected to files, and a fixture that leaves no unit open behind a test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace kerbonix::testing {

// A fresh directory, removed with everything in it at the end of its scope.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  // The path of a file in the directory (which need not exist).
  std::string path(std::string_view name) const;
  // Writes the bytes into the named file and returns its path.
  std::string write(std::string_view name, std::string_view content) const;

 private:
  std::filesystem::path root_;
};

// All bytes of a file.
std::string file_content(const std::string& path);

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

  ScratchDirectory scratch;
};

}  // namespace kerbonix::testing
