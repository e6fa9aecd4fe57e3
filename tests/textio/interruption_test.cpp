// A wait for input on a stream and the signals that end the program: one that came
// before the wait, or comes at any moment of it, ends it; input, or the end of the
// input, ends it without one.
#include "textio/interruption.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kerbonix {
namespace {

// A pipe whose ends are closed when it goes.
struct Pipe {
  Pipe() { EXPECT_EQ(pipe(ends), 0); }
  ~Pipe() {
    for (int end : ends) close(end);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  int ends[2] = {-1, -1};
};

// Starts a child that installs the handlers, tells `ready` so, and runs the body; returns
// once the handlers are there. The child ends with 128 + the signal after
// ProgramInterrupted, with 0 when the body returns; the alarm ends a wait that never does.
template <class Body>
pid_t start_child(const Pipe& ready, Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    alarm(120);
    install_interruption_handlers();
    if (write(ready.ends[1], "r", 1) != 1) _exit(1);
    try {
      body();
    } catch (const ProgramInterrupted& interrupted) {
      _exit(interrupted.status());
    }
    _exit(0);
  }
  char byte = 0;
  EXPECT_EQ(read(ready.ends[0], &byte, 1), 1);
  return pid;
}

// The child's exit status; -1 when a signal ended it.
int exit_status(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WaitForInput, ASignalThatCameBeforeEndsItAtOnce) {
  const Pipe ready;
  const Pipe input;
  const pid_t pid = start_child(ready, [&] {
    raise(SIGHUP);
    wait_for_input(input.ends[0]);
  });
  EXPECT_EQ(exit_status(pid), 128 + SIGHUP);
}

// The signal comes at once after the handlers are there: before the look at the signals,
// between it and the wait, or during the wait, from round to round; each ends the wait.
TEST(WaitForInput, ASignalAtAnyMomentEndsIt) {
  for (int round = 0; round < 50; ++round) {
    const Pipe ready;
    const Pipe input;
    const pid_t pid = start_child(ready, [&] {
      for (;;) wait_for_input(input.ends[0]);
    });
    kill(pid, SIGTERM);
    ASSERT_EQ(exit_status(pid), 128 + SIGTERM) << "round " << round;
  }
}

TEST(WaitForInput, InputOrItsEndEndsItWithoutASignal) {
  for (const bool ended : {false, true}) {
    const Pipe ready;
    Pipe input;
    if (ended) {
      close(input.ends[1]);
      input.ends[1] = -1;
    } else {
      ASSERT_EQ(write(input.ends[1], "6\n", 2), 2);
    }
    const pid_t pid = start_child(ready, [&] { wait_for_input(input.ends[0]); });
    EXPECT_EQ(exit_status(pid), 0) << (ended ? "end of the input" : "input");
  }
}

}  // namespace
}  // namespace kerbonix
