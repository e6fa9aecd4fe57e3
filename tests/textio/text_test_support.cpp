// Scratch files and console capture for the text layer tests.
#include "text_test_support.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "textio/console.h"
#include "textio/unit_table.h"

namespace kerbonix::testing {

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kerbonix-textio-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::string ScratchDirectory::path(std::string_view name) const { return (root_ / name).string(); }

std::string ScratchDirectory::write(std::string_view name, std::string_view content) const {
  std::string file = path(name);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return file;
}

std::string file_content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ConsoleCapture::ConsoleCapture(const ScratchDirectory& scratch, std::string_view input)
    : output_path_(scratch.path("console.out")) {
  input_fd_ = ::open(scratch.write("console.in", input).c_str(), O_RDONLY | O_CLOEXEC);
  output_fd_ = ::open(output_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (input_fd_ < 0 || output_fd_ < 0) throw std::runtime_error("console files cannot be opened");
  attach_console(input_fd_, output_fd_);
}

ConsoleCapture::~ConsoleCapture() {
  attach_console(0, 1);
  ::close(input_fd_);
  ::close(output_fd_);
}

std::string ConsoleCapture::output() const { return file_content(output_path_); }

void TextLayerTest::TearDown() { close_all_units_quietly(); }

}  // namespace kerbonix::testing
