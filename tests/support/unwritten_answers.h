// The check that every tool with the command-line library's conventions shares: its
// answers to --help and --version onto a full device fail as any write does. The file and
// line default to the caller's, so a failed check points at the test.
#pragma once

#include <filesystem>
#include <string>

namespace kerbonix::testing {

// Each answer ends with status 1 and the one line "NAME: standard output: cannot be
// written: No space left on device" on standard error.
void expect_unwritten_answers_fail(const std::filesystem::path& program, const std::string& name,
                                   const char* file = __builtin_FILE(), int line = __builtin_LINE());

}  // namespace kerbonix::testing
