// Child processes through posix_spawn: the standard streams are files of a
// scratch directory, so no pipe can fill up while the child runs.
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <stdexcept>

#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"

extern char** environ;

namespace kerbonix::testing {

ChildOutcome run_child(const ChildProgram& child) {
  const ScratchDirectory streams;
  const std::string input_path = streams.write("stdin", child.input).string();
  const std::string output_path = (streams / "stdout").string();
  const std::string error_path = (streams / "stderr").string();
  const std::string program = child.program.string();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input_path.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!child.directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, child.directory.c_str());

  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : child.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) throw std::runtime_error("cannot start " + program);

  int wait_status = 0;
  while (waitpid(pid, &wait_status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for " + program);
  }
  ChildOutcome outcome;
  outcome.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  outcome.output = read_file(output_path);
  outcome.error_output = read_file(error_path);
  return outcome;
}

}  // namespace kerbonix::testing
