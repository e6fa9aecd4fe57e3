/*
 * Runs the program once with --help and once with --version, its standard output on a full device,
 * and expects status 1 and one exact error line each time. The trace names the caller's line and
 * the option.
 */
#include "tests/support/unwritten_answers.h"

#include <gtest/gtest.h>

#include "tests/support/child_process.h"

namespace kerbonix::testing {

void expect_unwritten_answers_fail(const std::filesystem::path& program, const std::string& name, const char* file,
                                   int line) {
  for (const char* option : {"--help", "--version"}) {
    ::testing::ScopedTrace trace(file, line, std::string(option) + " onto a full device");
    const ChildOutcome run = run_child_onto_full_device({.program = program, .arguments = {option}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.error_output, name + ": standard output: cannot be written: No space left on device\n");
  }
}

}  // namespace kerbonix::testing
