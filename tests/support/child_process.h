// Runs a program as a child process with given arguments, working directory and
// standard input, and captures its standard output, standard error and exit status.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kerbonix::testing {

struct ChildProgram {
  std::filesystem::path program;
  std::vector<std::string> arguments = {};  // after the program name, each passed as one word
  std::filesystem::path directory = {};     // where it runs; empty for the current directory
  std::string input = {};                   // its whole standard input
};

struct ChildOutcome {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string output;
  std::string error_output;
};

// Starts the program, waits for its end and returns what it wrote; throws when
// it cannot be started.
ChildOutcome run_child(const ChildProgram& child);

}  // namespace kerbonix::testing
