// Runs a real program on a scripted console session in a fresh directory and
// captures the console bytes, the exit status and the files it leaves; a session that
// hangs is ended.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"

namespace kerbonix::e2e {

struct SessionResult {
  std::string console;  // everything the program wrote on standard output
  int status = -1;      // exit status, or -1 when it did not exit normally
};

using ScratchDirectory = kerbonix::testing::ScratchDirectory;
using kerbonix::testing::read_file;
using kerbonix::testing::write_file;

// A session still running after this long has hung: it is killed, with status -1.
inline constexpr std::chrono::seconds session_time_limit = testing::hang_limit;

// Runs program in directory with input as its standard input (closed after it).
SessionResult run_session(const std::string& program, const std::filesystem::path& directory, const std::string& input);

// A record as the programs write it: the text and CR LF.
std::string record(const std::string& text);

}  // namespace kerbonix::e2e
