// Child processes through posix_spawn: standard output and error are files of a
// scratch directory, so no pipe can fill up while the child runs; standard input is a
// file too, or a pipe kept open for a child that is to wait at a prompt.
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "tests/support/file_bytes.h"

// Starts a program with its standard streams redirected to a fresh temporary directory, then polls
// or waits for it and reads the files back. The constructor spawns, wait_until and send act on the
// running child, and finish reaps it and collects the outcome. The flag reaped_ ties these
// together: once waitpid has returned the pid, no further signal or wait goes to that number,
// which the system may give to another process. The destructor kills and reaps a child left over,
// then removes the directory.
extern char** environ;

namespace kerbonix::testing {

namespace {

constexpr std::chrono::milliseconds poll_interval{2};

std::filesystem::path make_stream_directory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kerbonix-child-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a directory for child streams");
  return pattern;
}

// One write may take only part of the bytes, so done advances by what was accepted: if 4 of 10
// bytes go, the next call offers the 6 from offset 4.
void write_all(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::runtime_error("cannot write the input of a child");
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

RunningChild::RunningChild(const ChildProgram& child) : streams_(make_stream_directory()) {
  const std::string input_path = (streams_ / "stdin").string();
  const std::string output_path = (streams_ / "stdout").string();
  const std::string error_path = (streams_ / "stderr").string();
  const std::string program = child.program.string();

  int pipe_ends[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (child.keep_input_open) {
    // Close-on-exec keeps both ends out of the child, except for the copy made on descriptor 0. A
    // child holding the writing end itself would never meet the end of its input.
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make an input pipe");
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], 0);
  } else {
    write_file(input_path, child.input);
    posix_spawn_file_actions_addopen(&actions, 0, input_path.c_str(), O_RDONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 1, output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!child.directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, child.directory.c_str());

  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : child.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // The child inherits the limit; this process has it only while it starts the child.
  rlimit own_limit{};
  getrlimit(RLIMIT_FSIZE, &own_limit);
  if (child.file_size_limit != 0) {
    rlimit child_limit = own_limit;
    // Only the soft limit is lowered, so the old value can be put back after the spawn. It also
    // bounds the child's captured output and error files.
    child_limit.rlim_cur = child.file_size_limit;
    setrlimit(RLIMIT_FSIZE, &child_limit);
  }
  const int started = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  if (child.file_size_limit != 0) setrlimit(RLIMIT_FSIZE, &own_limit);
  posix_spawn_file_actions_destroy(&actions);
  if (child.keep_input_open) ::close(pipe_ends[0]);
  if (started != 0) {
    if (child.keep_input_open) ::close(pipe_ends[1]);
    throw std::runtime_error("cannot start " + program);
  }
  if (child.keep_input_open) {
    input_pipe_ = pipe_ends[1];
    write_all(input_pipe_, child.input);
  }
}

RunningChild::~RunningChild() {
  if (input_pipe_ >= 0) ::close(input_pipe_);
  if (!reaped_) {
    ::kill(pid_, SIGKILL);
    try {
      reap();
    } catch (const std::runtime_error&) {
      // Nothing is left to wait for.
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(streams_, ignored);
}

std::string RunningChild::output() const { return read_file(streams_ / "stdout"); }

bool RunningChild::ended() {
  if (reaped_) return true;
  pid_t done = 0;
  while ((done = ::waitpid(pid_, &wait_status_, WNOHANG)) < 0 && errno == EINTR) {
  }
  if (done < 0) throw std::runtime_error("cannot wait for a child");
  // waitpid gives 0 while the child still runs, which leaves reaped_ false.
  reaped_ = done == pid_;
  return reaped_;
}

void RunningChild::reap() {
  while (!reaped_) {
    if (::waitpid(pid_, &wait_status_, 0) == pid_) {
      reaped_ = true;
    } else if (errno != EINTR) {
      throw std::runtime_error("cannot wait for a child");
    }
  }
}

bool RunningChild::wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (condition()) return true;
    // The child may have met the condition after the check above and then ended, so a last look
    // decides.
    if (ended()) return condition();
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(poll_interval);
  }
}

void RunningChild::send(int signal_number) {
  if (!reaped_) ::kill(pid_, signal_number);
}

ChildOutcome RunningChild::finish(std::chrono::milliseconds limit) {
  ChildOutcome outcome;
  if (limit != std::chrono::milliseconds::zero()) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ended() && std::chrono::steady_clock::now() <= deadline) std::this_thread::sleep_for(poll_interval);
    // Still unreaped here means that the deadline passed. The kill does not collect the child; the
    // reap below does.
    if (!reaped_) {
      ::kill(pid_, SIGKILL);
      outcome.timed_out = true;
    }
  }
  reap();
  // Closed only after the child is reaped, so its reads past the input wait until then. The -1
  // keeps the destructor from closing the descriptor again.
  if (input_pipe_ >= 0) {
    ::close(input_pipe_);
    input_pipe_ = -1;
  }
  outcome.status = WIFEXITED(wait_status_) ? WEXITSTATUS(wait_status_) : -1;
  outcome.output = read_file(streams_ / "stdout");
  outcome.error_output = read_file(streams_ / "stderr");
  return outcome;
}

ChildOutcome run_child(const ChildProgram& child) { return RunningChild(child).finish(child.time_limit); }

ChildOutcome run_child_onto_full_device(const ChildProgram& child) {
  ChildProgram shell = child;
  shell.program = "/bin/sh";
  // The shell takes the program as $0 and the arguments as "$@", so "a b" stays one word. With
  // exec the program replaces the shell under the same pid, so the time limit's kill reaches it
  // directly.
  shell.arguments = {"-c", "exec \"$0\" \"$@\" >/dev/full", child.program.string()};
  shell.arguments.insert(shell.arguments.end(), child.arguments.begin(), child.arguments.end());
  return run_child(shell);
}

}  // namespace kerbonix::testing
