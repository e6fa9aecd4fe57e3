// Sessions are child runs without arguments whose standard output is the console.
#include "tests/e2e/session.h"

#include "tests/support/child_process.h"

namespace kerbonix::e2e {

std::string record(const std::string& text) { return text + "\r\n"; }

SessionResult run_session(const std::string& program, const std::filesystem::path& directory,
                          const std::string& input) {
  const testing::ChildOutcome outcome = testing::run_child(
      {.program = program, .directory = directory, .input = input, .time_limit = session_time_limit});
  return {outcome.output, outcome.status};
}

}  // namespace kerbonix::e2e
