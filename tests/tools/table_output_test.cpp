// The tables of a directory are replaced as one set: a rename that fails at any step
// leaves the old set whole, and a run killed between two renames is undone by the next
// run into the directory, before anything else it does.
#include "tables/table_output.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "tests/tools/table_test_support.h"

namespace kerbonix::tables {
namespace {

using kerbonix::testing::read_file;
using kerbonix::testing::ScratchDirectory;

std::vector<TableFile> new_set() {
  std::vector<TableFile> files;
  for (const std::string_view name : table_names) files.push_back({name, "new " + std::string(name) + "\n"});
  return files;
}

void write_old_set(const ScratchDirectory& dir) {
  for (const std::string_view name : table_names) dir.write(name, "old " + std::string(name) + "\n");
}

// The directory holds the four tables and nothing else, each with the text of one set.
void expect_whole_set(const ScratchDirectory& dir, const std::string& set) {
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"elements-neg.dat", "elements-pos.dat", "precession-neg.dat",
                                                     "precession-pos.dat"}));
  for (const std::string_view name : table_names) {
    EXPECT_EQ(read_file(dir / name), set + " " + std::string(name) + "\n") << name;
  }
}

// The rename of the steps, failing with EIO (or killing the process) at one of them.
int renames_done = 0;
int failing_rename = 0;
int killing_rename = 0;

int rename_with_faults(const char* from, const char* to) {
  ++renames_done;
  if (renames_done == killing_rename) raise(SIGKILL);
  if (renames_done == failing_rename) {
    errno = EIO;
    return -1;
  }
  return std::rename(from, to);
}

void arm(int fail_at, int kill_at) {
  renames_done = 0;
  failing_rename = fail_at;
  killing_rename = kill_at;
}

TEST(TableSetReplacement, IsWholeAfterEveryRename) {
  const ScratchDirectory dir;
  write_old_set(dir);
  arm(0, 0);
  TableDirectory(dir.path()).write(new_set(), rename_with_faults);
  EXPECT_EQ(renames_done, 8) << "four old tables aside, four new ones in place";
  expect_whole_set(dir, "new");
}

TEST(TableSetReplacement, AFailedRenameAtAnyStepLeavesTheOldSetWhole) {
  // Renames 1 to 4 move the old tables aside, 5 to 8 put the new ones in place.
  for (const int fail_at : {1, 3, 4, 5, 6, 8}) {
    SCOPED_TRACE(fail_at);
    const ScratchDirectory dir;
    write_old_set(dir);
    arm(fail_at, 0);
    const std::string name(table_names[static_cast<std::size_t>((fail_at - 1) % 4)]);
    const std::string step = fail_at <= 4 ? "cannot be moved aside" : "cannot be replaced";
    try {
      TableDirectory(dir.path()).write(new_set(), rename_with_faults);
      ADD_FAILURE() << "no failure reported";
    } catch (const files::FileError& error) {
      EXPECT_EQ(error.what(), (dir / name).string() + ": " + step + ": Input/output error");
    }
    expect_whole_set(dir, "old");
  }
}

TEST(TableSetReplacement, AFailedRenameIntoAnEmptyDirectoryLeavesItEmpty) {
  for (const int fail_at : {1, 2, 4}) {
    const ScratchDirectory dir;
    arm(fail_at, 0);
    EXPECT_THROW(TableDirectory(dir.path()).write(new_set(), rename_with_faults), files::FileError);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{}) << fail_at;
  }
}

// A child process replaces the set and is killed at one rename; the directory is then
// opened again, as the next run opens it.
TEST(TableSetReplacement, TheNextRunUndoesARunKilledBetweenTwoRenames) {
  for (const bool old_set : {true, false}) {
    for (const int kill_at : {2, 4, 5, 7}) {
      if (!old_set && kill_at > 4) continue;
      SCOPED_TRACE(std::to_string(kill_at) + (old_set ? " with an old set" : " into an empty directory"));
      const ScratchDirectory dir;
      if (old_set) write_old_set(dir);
      const std::vector<std::string> before = dir.entries();
      const pid_t pid = fork();
      if (pid == 0) {
        arm(0, kill_at);
        TableDirectory(dir.path()).write(new_set(), rename_with_faults);
        _exit(0);
      }
      int status = 0;
      waitpid(pid, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_NE(dir.entries(), before) << "the killed run left its steps half done";

      const TableDirectory next(dir.path());
      if (old_set) {
        expect_whole_set(dir, "old");
      } else {
        EXPECT_EQ(dir.entries(), std::vector<std::string>{});
      }
    }
  }
}

TEST(TableSetReplacement, TheGeneratorUndoesAKilledRunBeforeRefusingToReplace) {
  const ScratchDirectory dir;
  write_old_set(dir);
  const pid_t pid = fork();
  if (pid == 0) {
    arm(0, 6);
    TableDirectory(dir.path()).write(new_set(), rename_with_faults);
    _exit(0);
  }
  waitpid(pid, nullptr, 0);
  const auto run = testing::run_generator(
      {"--coefficients", testing::bundled_coefficients_directory().string(), "--out", dir.path().string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.error_output,
            "Kerbonix-tables: " + (dir / "elements-neg.dat").string() + ": exists already; --force replaces it\n");
  expect_whole_set(dir, "old");
}

}  // namespace
}  // namespace kerbonix::tables
