// An install into a scratch prefix: each installed program answers --version from a
// folder outside the build tree, man finds the manual page of each, the menu programs'
// help names the installed README and data, and the installed programs find the
// installed data.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/occurrences.h"
#include "tests/support/scratch_directory.h"

namespace kerbonix::testing {
namespace {

namespace fs = std::filesystem;

// Splits the build's comma-separated list. An empty list gives no names, and the loops over the
// result would then pass without checking a program; the version test therefore asks for a least
// count.
std::vector<std::string> installed_programs() {
  std::vector<std::string> names;
  std::istringstream list(KERBONIX_INSTALLED_PROGRAMS);
  for (std::string name; std::getline(list, name, ',');) names.push_back(name);
  return names;
}

// One install serves the whole suite, since it is slow compared with the checks. The tests share
// its prefix and so only read from it; whatever a program writes goes to a scratch folder of the
// test's own.
class InstalledPrograms : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The prefix must exist before the install, which takes its path as an argument. Being
    // optional, it is made when the suite starts and not during static initialisation.
    prefix_.emplace();
    install_ = run_child({.program = KERBONIX_CMAKE,
                          .arguments = {"--install", KERBONIX_BUILD_DIRECTORY, "--prefix", prefix_->path().string()}});
  }
  // Ends the scratch folder's life with the suite and not at program exit, after the last test
  // that reads from it.
  static void TearDownTestSuite() { prefix_.reset(); }
  // SetUpTestSuite only records the outcome. A failed assertion here keeps the test's body from
  // running, so a broken install shows up with its own output and not as a row of missing files.
  void SetUp() override { ASSERT_EQ(install_.status, 0) << install_.output << install_.error_output; }

  static fs::path installed(const fs::path& relative) { return prefix_->path() / relative; }
  static fs::path program(const std::string& name) { return installed(KERBONIX_INSTALLED_BIN) / name; }

  static inline std::optional<ScratchDirectory> prefix_;
  static inline ChildOutcome install_;
};

TEST_F(InstalledPrograms, EachAnswersVersionFromAFolderOutsideTheBuildTree) {
  const std::vector<std::string> names = installed_programs();
  EXPECT_GE(names.size(), 4u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // A new working directory for each program, so that nothing is found by a path relative to the
    // build tree.
    const ScratchDirectory elsewhere;
    const ChildOutcome run =
        run_child({.program = program(name), .arguments = {"--version"}, .directory = elsewhere.path()});
    EXPECT_EQ(run.status, 0) << run.error_output;
    // The version macro is joined to the literals around it, so it must itself be a string
    // literal. The whole output is compared: an extra line fails.
    EXPECT_EQ(run.output, name + " " KERBONIX_VERSION "\n");
  }
}

TEST_F(InstalledPrograms, ManFindsTheManualPageOfEach) {
  if (!KERBONIX_MAN_PAGES_MADE) GTEST_SKIP() << "this build made no manual pages: help2man was not found";
  const fs::path manuals = installed(KERBONIX_INSTALLED_MAN);
  for (const std::string& name : installed_programs()) {
    SCOPED_TRACE(name);
    // env sets MANPATH for this one command, which keeps the system's own pages out of the search.
    // With -w, man prints the path of the page it finds and does not show the page.
    const ChildOutcome run =
        run_child({.program = "/usr/bin/env", .arguments = {"MANPATH=" + manuals.string(), "man", "-w", name}});
    EXPECT_EQ(run.status, 0) << run.error_output;
    // The path must match to its last letter, so a page installed compressed, as name.1.gz, would
    // fail here.
    const fs::path page = manuals / "man1" / (name + ".1");
    EXPECT_EQ(run.output, page.string() + "\n");
    EXPECT_NE(read_file(page).find(".SH DESCRIPTION"), std::string::npos);
  }
}

TEST_F(InstalledPrograms, TheReadmeAndTheDataAreTheSourceTreesFiles) {
  const fs::path source = KERBONIX_SOURCE_DIRECTORY;
  EXPECT_EQ(read_file(installed(KERBONIX_INSTALLED_DOC) / "README.md"), read_file(source / "README.md"));
  std::size_t files = 0;
  for (const fs::path& folder : {fs::path("data"), fs::path("docs")}) {
    // The walk goes over the source tree, so a file that the install rules forget is found
    // missing. The folders land differently: data/x goes to the data folder as x, docs/x goes to
    // the documentation folder as docs/x.
    for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
      if (!entry.is_regular_file()) continue;
      const fs::path relative = fs::relative(entry.path(), source / folder);
      const fs::path copy = folder == "data" ? installed(KERBONIX_INSTALLED_DATA) / relative
                                             : installed(KERBONIX_INSTALLED_DOC) / "docs" / relative;
      SCOPED_TRACE(copy.string());
      // Stops at a missing copy, before the comparison would try to read it.
      ASSERT_TRUE(fs::exists(copy));
      EXPECT_EQ(read_file(copy), read_file(entry.path()));
      ++files;
    }
  }
  EXPECT_GE(files, 15u);  // two solutions of five files and the default data, at least
}

// The prefix of the install is not the configured one: the help names the files where
// this install put them.
TEST_F(InstalledPrograms, MenuProgramsHelpNamesTheInstalledReadmeAndData) {
  // The help is expected to print paths with their links resolved, so a prefix reached through a
  // link must be resolved here too. canonical throws if the file is not there, which also fails
  // the test.
  const fs::path readme = fs::canonical(installed(KERBONIX_INSTALLED_DOC) / "README.md");
  const fs::path data = fs::canonical(installed(KERBONIX_INSTALLED_DATA) / "default");
  for (const char* name : {"Kerbonix", "Kerbonix-bare"}) {
    SCOPED_TRACE(name);
    const ScratchDirectory elsewhere;
    const ChildOutcome run =
        run_child({.program = program(name), .arguments = {"--help"}, .directory = elsewhere.path()});
    EXPECT_EQ(run.status, 0) << run.error_output;
    // The newlines at both ends make the path fill the rest of its line; a longer path that merely
    // begins with it does not match.
    EXPECT_NE(run.output.find("\nThe README: " + readme.string() + "\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" are installed in " + data.string() + ";\n"), std::string::npos) << run.output;
  }
}

TEST_F(InstalledPrograms, MenuProgramRunsOnTheInstalledDefaultData) {
  const ScratchDirectory work;
  // The program is run in a folder holding copies of the data, and out.txt is written beside them,
  // so the shared install stays as it was.
  for (const auto& entry : fs::directory_iterator(installed(KERBONIX_INSTALLED_DATA) / "default")) {
    fs::copy_file(entry.path(), work / entry.path().filename().string());
  }
  // The input stands for a user's typing: choice 4, the name of the output, then choice 6. The run
  // has to end by itself with status 0 after these three lines.
  const ChildOutcome run =
      run_child({.program = program("Kerbonix-bare"), .directory = work.path(), .input = "4\nout.txt\n6\n"});
  EXPECT_EQ(run.status, 0) << run.error_output;
  // The default grid: -1 to 0 million years in steps of 1000 years, one value a line.
  EXPECT_EQ(occurrences(read_file(work / "out.txt"), "\r\n"), 1001u);
}

TEST_F(InstalledPrograms, BatchProgramFindsTheInstalledCoefficients) {
  const fs::path batch = program("Kerbonix-batch");
  if (!fs::exists(batch)) GTEST_SKIP() << "this build has no Kerbonix-batch";
  const ScratchDirectory elsewhere;
  // The arguments name no data folder and the working directory is empty, so the coefficients have
  // to come from a place the program works out for itself.
  const ChildOutcome run = run_child({.program = batch,
                                      .arguments = {"orbit", "--solution", "berger1978", "--dates", "0"},
                                      .directory = elsewhere.path()});
  EXPECT_EQ(run.status, 0) << run.error_output;
  EXPECT_EQ(occurrences(run.output, "\n"), 2u) << run.output;                  // the header and the date's row
  // The leading newline ties the match to the start of a row. Only the first digits are compared,
  // so the number of decimals printed may change.
  EXPECT_NE(run.output.find("\n0,0.01672"), std::string::npos) << run.output;  // e of 1950: 0.016724
}

// The generator finds the installed coefficients of either solution, and the menu
// program runs on what it writes.
TEST_F(InstalledPrograms, TablesToolFindsTheInstalledCoefficients) {
  for (const char* solution : {"berger1978", "berger1990"}) {
    SCOPED_TRACE(solution);
    const ScratchDirectory folder;
    const ChildOutcome run = run_child({.program = program("Kerbonix-tables"),
                                        .arguments = {"--solution", solution, "--span-from", "-20", "--span-to", "0",
                                                      "--out", folder.path().string()}});
    EXPECT_EQ(run.status, 0) << run.error_output;
    // A second program reads the folder just written, which checks the tables by use and not only
    // by the generator's exit status.
    const ChildOutcome menu =
        run_child({.program = program("Kerbonix-bare"), .directory = folder.path(), .input = "4\nout.txt\n6\n"});
    EXPECT_EQ(menu.status, 0) << menu.error_output;
    // Twenty steps of a thousand years have 21 ends, one line for each; the menu program ends its
    // lines with a carriage return and a newline.
    EXPECT_EQ(occurrences(read_file(folder / "out.txt"), "\r\n"), 21u);  // -20 to 0 thousand years
  }
}

}  // namespace
}  // namespace kerbonix::testing
