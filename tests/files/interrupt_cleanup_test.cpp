// SIGINT, SIGTERM, SIGHUP and SIGPIPE remove the files being written and end the program with
// 128 + the signal's number; signals held back take effect only when released.
#include "files/interrupt_cleanup.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "files/output_file.h"
#include "tests/support/scratch_directory.h"

namespace kerbonix::files {
namespace {

// The exit status of a child process that runs the body; -1 when it did not exit.
template <class Body>
int status_of_child(Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InterruptCleanup, RemovesTheUnfinishedFilesAndEndsWithTheSignal) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    const kerbonix::testing::ScratchDirectory dir;
    dir.write("out.csv", "old\n");
    const int status = status_of_child([&] {
      remove_unfinished_files_on_signals();
      OutputFile replacing(dir / "out.csv");
      OutputFile creating(dir / "new.csv");
      replacing.write("half");
      raise(signal_number);
    });
    EXPECT_EQ(status, 128 + signal_number);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.csv"}) << signal_number;
  }
}

// A child makes and removes one output file after another; a signal at a moment that
// differs from round to round never leaves the file behind, whatever step it cuts. The
// moments are counted from the child's first file, so that a slow start-up (a loaded
// machine, a sanitizer) does not move them all before the loop.
TEST(InterruptCleanup, ASignalAtAnyMomentLeavesNoFile) {
  const kerbonix::testing::ScratchDirectory dir;
  for (int round = 0; round < 100; ++round) {
    int looping[2] = {-1, -1};
    ASSERT_EQ(pipe(looping), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(looping[0]);
      remove_unfinished_files_on_signals();
      { const OutputFile first(dir / "out.csv"); }
      if (write(looping[1], "l", 1) != 1) _exit(1);
      for (;;) {
        const OutputFile file(dir / "out.csv");
      }
    }
    close(looping[1]);
    char byte = 0;
    EXPECT_EQ(read(looping[0], &byte, 1), 1) << "round " << round;
    close(looping[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(13 * round));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << "round " << round;
    ASSERT_EQ(dir.entries(), std::vector<std::string>{}) << "round " << round;
  }
}

TEST(InterruptCleanup, HeldBackSignalsTakeEffectWhenReleased) {
  const kerbonix::testing::ScratchDirectory dir;
  const int status = status_of_child([&] {
    remove_unfinished_files_on_signals();
    {
      const SignalsHeldBack held_back;
      raise(SIGTERM);
      dir.write("after-the-signal", "");
    }
    dir.write("after-the-release", "");
  });
  EXPECT_EQ(status, 128 + SIGTERM);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"after-the-signal"});
}

}  // namespace
}  // namespace kerbonix::files
