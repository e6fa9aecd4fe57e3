// Runs a real program on a scripted console session in a fresh directory and
// captures the console bytes, the exit status and the files it leaves.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kerbonix::e2e {

struct SessionResult {
  std::string console;  // everything the program wrote on standard output
  int status = -1;      // exit status, or -1 when it did not exit normally
};

// A fresh empty directory under the system's temporary directory, removed by the destructor.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Runs program in directory with input as its standard input (closed after it).
SessionResult run_session(const std::string& program, const std::filesystem::path& directory,
                          const std::string& input);

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& bytes);

// A record as the programs write it: the text and CR LF.
std::string record(const std::string& text);

}  // namespace kerbonix::e2e
