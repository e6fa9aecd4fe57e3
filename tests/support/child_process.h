// Runs a program as a child process with given arguments, working directory and
// standard input, and captures its standard output, standard error and exit status.
// A running child can be watched and signalled, and one that overruns its time is killed.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kerbonix::testing {

// A child that has not reached an awaited point or its end after this long has hung. Only a
// guard against hanging: the tests wait for what a child writes, never for a time, so that a
// loaded machine or a sanitizer's slowness changes how long they take, not their outcome.
inline constexpr std::chrono::seconds hang_limit{120};

struct ChildProgram {
  std::filesystem::path program;
  std::vector<std::string> arguments = {};  // after the program name, each passed as one word
  std::filesystem::path directory = {};     // where it runs; empty for the current directory
  std::string input = {};                   // its whole standard input
  // Killed when it runs longer than this; zero for no limit.
  std::chrono::milliseconds time_limit = std::chrono::milliseconds::zero();
  // The input comes through a pipe that stays open until the child has ended, so that a
  // read after the input waits instead of meeting the end (input of at most 64 KiB).
  bool keep_input_open = false;
  // The largest file the child may write, in bytes (its RLIMIT_FSIZE); zero for no limit.
  std::uint64_t file_size_limit = 0;
};

struct ChildOutcome {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string output;
  std::string error_output;
  bool timed_out = false;  // killed for overrunning its time limit
};

// A child from its start to its end; a child still running when this goes is killed.
class RunningChild {
 public:
  // Starts the program; throws when it cannot be started.
  explicit RunningChild(const ChildProgram& child);
  ~RunningChild();
  RunningChild(const RunningChild&) = delete;
  RunningChild& operator=(const RunningChild&) = delete;

  // What the child has written on its standard output so far.
  std::string output() const;
  // Waits until the condition holds; false when the limit passed first or the child ended.
  bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit);
  void send(int signal_number);
  // Waits for the end (killing the child after the limit, when one is given), then closes
  // a kept input, and returns what the child wrote.
  ChildOutcome finish(std::chrono::milliseconds limit = std::chrono::milliseconds::zero());

 private:
  bool ended();  // reaps the child when it has ended
  void reap();   // waits for the end

  std::filesystem::path streams_;  // the directory of the standard stream files
  pid_t pid_ = -1;
  int input_pipe_ = -1;
  bool reaped_ = false;
  int wait_status_ = 0;
};

// Starts the program, waits for its end (or its time limit) and returns what it wrote;
// throws when it cannot be started.
ChildOutcome run_child(const ChildProgram& child);

// The same with the child's standard output on /dev/full, where every write fails with
// "No space left on device"; its output is then empty.
ChildOutcome run_child_onto_full_device(const ChildProgram& child);

}  // namespace kerbonix::testing
