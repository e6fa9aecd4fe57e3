// The files around a run of the generator or the import: tables kept unless --force, an
// input never replaced, links and modes kept, devices and pipes written directly, an
// interrupted run (or one whose pipe's reader goes) that leaves the old set and no
// temporary file, and failures that give the system's reason.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/special_files.h"
#include "tests/tools/table_test_support.h"

namespace kerbonix::tables {
namespace {

using kerbonix::tables::testing::generator_program;
using kerbonix::testing::read_file;
using kerbonix::testing::ScratchDirectory;

// Runs the built generator and its import against scratch directories and looks at what the run
// did to the files there. generate_into and import_into build the command line of a short run of
// either kind, and contents() takes a snapshot of a directory tree. A typical test sets up old
// files, links or pipes, takes the snapshot, runs the child, and then checks the exit status, the
// error text and the snapshot against the tree as it is now. The setup has to be complete before
// the snapshot, or the comparison would report the test's own files.
constexpr const char* columns = "time=1:kyr,eccentricity=2,obliquity=3:deg,perihelion=4:deg";
// Two dates, 0 and -1 in the kyr of the columns above, so an imported table of the past has two
// lines.
constexpr const char* importable = "0 0.01 23 100\n-1 0.01 23 100\n";
const std::vector<std::string> tables = {"elements-neg.dat", "elements-pos.dat", "precession-neg.dat",
                                         "precession-pos.dat"};

std::vector<std::string> generate_into(const std::filesystem::path& out, std::vector<std::string> more = {}) {
  // A span of 20 at the default step of 1 gives the dates 0 to 20 on either side, hence the 21
  // lines that the tests count.
  std::vector<std::string> arguments = {
      "--coefficients", testing::bundled_coefficients_directory().string(), "--span", "20", "--out", out.string()};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

std::vector<std::string> import_into(const std::filesystem::path& input, const std::filesystem::path& out,
                                     std::vector<std::string> more = {}) {
  std::vector<std::string> arguments = {"--import", input.string(), "--columns", columns, "--out", out.string()};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// Everything in the directory and below, each file with its bytes and each link with its
// target, to compare before and after a run.
std::vector<std::pair<std::string, std::string>> contents(const ScratchDirectory& dir) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    const std::string name = entry.path().lexically_relative(dir.path()).string();
    // symlink_status does not follow a link, so a link is seen as a link and not as the file
    // behind it.
    const auto status = entry.symlink_status();
    // Directories, pipes and devices get a fixed text and are not opened: opening a pipe that has
    // no writer would block the test.
    files.emplace_back(name, std::filesystem::is_symlink(status) ? "-> " + std::filesystem::read_symlink(entry).string()
                             : std::filesystem::is_regular_file(status) ? read_file(entry.path())
                                                                        : "not a regular file");
  }
  // The order of a directory walk is unspecified, so two snapshots can be compared only once
  // sorted.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(TablesOutputFiles, TheGeneratorKeepsEveryTableThereUnlessForced) {
  for (const std::string& present : tables) {
    SCOPED_TRACE(present);
    const ScratchDirectory out;
    out.write(present, "mine\n");
    out.write("Kerbonix.par", "my parameters\n");
    const auto kept = testing::run_generator(generate_into(out.path()));
    EXPECT_EQ(kept.status, 1);
    EXPECT_EQ(kept.error_output,
              "Kerbonix-tables: " + (out / present).string() + ": exists already; --force replaces it\n");
    // One table already there stops the whole run, so none of the other three may appear. The
    // parameter file comes first in the expected list because the snapshot is sorted and capitals
    // sort before small letters.
    EXPECT_EQ(contents(out), (std::vector<std::pair<std::string, std::string>>{{"Kerbonix.par", "my parameters\n"},
                                                                               {present, "mine\n"}}));

    const auto forced = testing::run_generator(generate_into(out.path(), {"--force"}));
    EXPECT_EQ(forced.status, 0) << forced.error_output;
    // The four tables and Kerbonix.par: the forced run also adds the three tables that were not
    // there.
    EXPECT_EQ(out.entries().size(), 5u);
    EXPECT_EQ(testing::read_table(out / present).size(), 21u);
    EXPECT_TRUE(read_file(out / "Kerbonix.par").starts_with("! Written by Kerbonix-tables --coefficients: "))
        << "the generator's own Kerbonix.par replaces it";
  }
}

// The input of an import is refused as an output under any name, with or without --force.
TEST(TablesOutputFiles, AnInputIsNeverReplaced) {
  struct Case {
    const char* name;
    const char* input;  // in the scratch directory
    const char* force;  // "--force" or ""
  };
  const Case cases[] = {
      {"a table, forced", "out/elements-neg.dat", "--force"},
      {"the parameter file, forced", "out/Kerbonix.par", "--force"},
      {"the parameter file", "out/Kerbonix.par", ""},
      {"a link to a table, forced", "link.txt", "--force"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchDirectory scratch;
    std::filesystem::create_directory(scratch / "out");
    // Each file holds text that can be imported, so whichever one a case names as input, the
    // refusal cannot come from its content.
    for (const std::string& name : tables) scratch.write("out/" + name, importable);
    scratch.write("out/Kerbonix.par", importable);
    // The link lies outside the output directory and has another name than the table, so the run
    // has to compare the files behind the paths and not the paths as written.
    std::filesystem::create_symlink("out/precession-pos.dat", scratch / "link.txt");
    const auto before = contents(scratch);
    const auto run = testing::run_generator(
        import_into(scratch / c.input, scratch / "out",
                    std::string(c.force).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.force}));
    EXPECT_EQ(run.status, 1);
    // The message gives the input as it was named on the command line, for the link case link.txt
    // and not the table it leads to.
    EXPECT_NE(run.error_output.find("Kerbonix-tables: " + (scratch / c.input).string() +
                                    ": is read by this run and would be replaced by it"),
              std::string::npos)
        << run.error_output;
    EXPECT_EQ(contents(scratch), before);
  }
}

// A table that is a link to a coefficient file the generator reads is refused, even forced.
TEST(TablesOutputFiles, TheGeneratorNeverReplacesACoefficientFile) {
  const ScratchDirectory scratch;
  // The run works on a copy, so if it did write through the link, the coefficients in the source
  // tree would stay as they are.
  std::filesystem::copy(testing::bundled_coefficients_directory(), scratch / "coefficients");
  std::filesystem::create_directory(scratch / "out");
  // A relative target is resolved from the directory that holds the link, here out, hence the
  // leading "..".
  std::filesystem::create_symlink("../coefficients/obliquity.csv", scratch / "out" / "precession-neg.dat");
  const auto before = contents(scratch);
  const auto run = testing::run_generator(
      {"--coefficients", (scratch / "coefficients").string(), "--out", (scratch / "out").string(), "--force"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.error_output, "Kerbonix-tables: " + (scratch / "coefficients" / "obliquity.csv").string() +
                                  ": is read by this run and would be replaced by it (" +
                                  (scratch / "out" / "precession-neg.dat").string() +
                                  "); name another directory to write into\n");
  EXPECT_EQ(contents(scratch), before);
}

// A table that is a link is written through it, and the file replaced keeps its mode.
TEST(TablesOutputFiles, LinksAndModesAreKept) {
  for (const bool import : {false, true}) {
    SCOPED_TRACE(import ? "import" : "generator");
    const ScratchDirectory scratch;
    std::filesystem::create_directories(scratch / "out");
    std::filesystem::create_directories(scratch / "kept");
    const auto kept = scratch.write("kept/elements-neg.dat", "old\n");
    const auto parameters = scratch.write("out/Kerbonix.par", "old\n");
    std::filesystem::create_symlink(kept, scratch / "out" / "elements-neg.dat");
    // Reading and writing for the owner alone differs from the mode a new file has under the usual
    // umask, so a replacement that did not take over the old mode would show.
    const auto owner_only = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    std::filesystem::permissions(kept, owner_only);
    std::filesystem::permissions(parameters, owner_only);
    const auto input = scratch.write("in.txt", importable);
    const auto run = testing::run_generator(import ? import_into(input, scratch / "out", {"--force"})
                                                   : generate_into(scratch / "out", {"--force"}));
    ASSERT_EQ(run.status, 0) << run.error_output;
    EXPECT_TRUE(std::filesystem::is_symlink(scratch / "out" / "elements-neg.dat"));
    // The table is read at the link's target, which shows that the new text arrived there: two
    // lines from the import, 21 from the generator.
    EXPECT_EQ(testing::read_table(kept).size(), import ? 2u : 21u);
    EXPECT_EQ(std::filesystem::status(kept).permissions(), owner_only);
    if (import) {
      EXPECT_EQ(std::filesystem::status(parameters).permissions(), owner_only);
    }
    EXPECT_EQ(scratch.entries(), (std::vector<std::string>{"in.txt", "kept", "out"}));
    // A temporary file left beside the link's target, not beside the link, would show up in this
    // count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch / "kept"), {}), 1);
  }
}

TEST(TablesOutputFiles, ATableThatIsADeviceOrAPipeIsWrittenDirectly) {
  const ScratchDirectory out;
  // The reader is set up before the run starts, because opening a pipe for writing waits until
  // someone reads it.
  kerbonix::testing::PipeReader reader(out / "precession-neg.dat");
  const auto null_device = kerbonix::testing::make_device(out.path(), "null");
  // make_device can come back with nothing. The table is then an ordinary new file, and the count
  // of five entries below holds in both cases.
  if (null_device) std::filesystem::rename(*null_device, out / "elements-pos.dat");
  const auto run = testing::run_generator(generate_into(out.path(), {"--force"}));
  ASSERT_EQ(run.status, 0) << run.error_output;
  const std::string piped = reader.finish();
  EXPECT_EQ(std::count(piped.begin(), piped.end(), '\n'), 21) << "the dates 0, -1, ... -20";
  // The line end before and the blank after tie the match to a whole date at the start of a line.
  EXPECT_NE(piped.find("\n-20 "), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_fifo(out / "precession-neg.dat"));
  if (null_device) {
    EXPECT_TRUE(kerbonix::testing::is_character_device(out / "elements-pos.dat"));
  }
  EXPECT_EQ(out.entries().size(), 5u);  // the four tables and Kerbonix.par
}

// The run waits to open the last table, a pipe without a reader, with the three others
// written beside their old files: the signal then ends it.
TEST(TablesOutputFiles, AnInterruptedRunLeavesTheOldSetAndNoTemporaryFile) {
  for (const bool import : {false, true}) {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
      SCOPED_TRACE(std::string(import ? "import, " : "generator, ") + strsignal(signal_number));
      const ScratchDirectory scratch;
      std::filesystem::create_directory(scratch / "out");
      for (const std::string& name : tables) {
        // The last name is left free, because mkfifo fails on a name that exists.
        if (name != "precession-pos.dat") scratch.write("out/" + name, "old\n");
      }
      mkfifo((scratch / "out" / "precession-pos.dat").c_str(), 0644);
      const auto input = scratch.write("in.txt", importable);
      const auto before = contents(scratch);
      kerbonix::testing::RunningChild child({.program = generator_program(),
                                             .arguments = import ? import_into(input, scratch / "out", {"--force"})
                                                                 : generate_into(scratch / "out", {"--force"})});
      const auto entries = [&] { return std::distance(std::filesystem::directory_iterator(scratch / "out"), {}); };
      // Seven entries are the four table names and three temporary files. A signal sent before
      // that point could end the run with nothing written yet, and the test would then prove
      // nothing about cleaning up.
      ASSERT_TRUE(child.wait_until([&] { return entries() == 7; }, kerbonix::testing::hang_limit));
      child.send(signal_number);
      const auto outcome = child.finish(kerbonix::testing::hang_limit);
      // With the usual signal numbers this is 130 for SIGINT, 143 for SIGTERM and 129 for SIGHUP.
      EXPECT_EQ(outcome.status, 128 + signal_number) << outcome.error_output;
      EXPECT_EQ(contents(scratch), before);
      EXPECT_TRUE(std::filesystem::is_fifo(scratch / "out" / "precession-pos.dat"));
    }
  }
}

// The reader of a table that is a pipe goes before the end (the table of a million years
// outgrows the pipe's room): the run ends as on an interrupt, with 128 + SIGPIPE, and the
// tables written before it are not left beside the old ones.
TEST(TablesOutputFiles, AReaderThatGoesEarlyLeavesTheOldSet) {
  const ScratchDirectory out;
  for (const std::string& name : tables) {
    if (name != "elements-pos.dat") out.write(name, "old\n");
  }
  const kerbonix::testing::BrokenPipe pipe(out / "elements-pos.dat");
  const auto before = contents(out);
  const auto run = testing::run_generator(
      {"--coefficients", testing::bundled_coefficients_directory().string(), "--out", out.path().string(), "--force"});
  // SIGPIPE is 13 on Linux, which makes 141; the tests of other failed writes expect 1.
  EXPECT_EQ(run.status, 128 + SIGPIPE) << run.error_output;
  EXPECT_EQ(contents(out), before);
}

TEST(TablesOutputFiles, AFailedWriteNamesTheTableAndTheReason) {
  struct Case {
    const char* name;
    std::uint64_t file_size_limit;  // zero for none
    const char* reason;
  };
  // The reasons are the system's texts for ENOSPC and EFBIG. A case with limit zero writes to a
  // full device, and the other writes an ordinary file that may not grow beyond 1000 bytes.
  const Case cases[] = {
      {"a full device", 0, "No space left on device"},
      {"the file size limit", 1000, "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchDirectory out;
    if (c.file_size_limit == 0) kerbonix::testing::make_full_device(out / "elements-neg.dat");
    const auto before = out.entries();
    const auto run = kerbonix::testing::run_child({.program = generator_program(),
                                                   .arguments = generate_into(out.path(), {"--force"}),
                                                   .file_size_limit = c.file_size_limit});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.error_output,
              "Kerbonix-tables: " + (out / "elements-neg.dat").string() + ": cannot be written: " + c.reason + "\n");
    // The limited run starts from an empty directory and has to leave it empty, with neither a
    // partial table nor a temporary file.
    EXPECT_EQ(out.entries(), before);
  }
}

}  // namespace
}  // namespace kerbonix::tables
