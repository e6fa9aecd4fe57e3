// The menu programs' command line: --help and --version answer and end with status 0, or
// with the report of the failed write on standard error; any other argument leaves the
// session exactly as it is without arguments.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"
#include "tests/support/child_process.h"

namespace kerbonix::e2e {
namespace {

using kerbonix::testing::ChildOutcome;
using kerbonix::testing::run_child;

struct MenuProgram {
  const char* name;
  std::string (*path)();
};

const MenuProgram menu_programs[] = {{"Kerbonix", headed_program}, {"Kerbonix-bare", bare_program}};

TEST(MenuCommandLine, VersionIsTheProjectVersion) {
  for (const MenuProgram& program : menu_programs) {
    for (const char* arguments : {"--version", "x --version y"}) {
      SCOPED_TRACE(std::string(program.name) + " " + arguments);
      const ScratchDirectory dir;  // no Kerbonix.par: the answer needs none
      const ChildOutcome run = run_child(
          {.program = "/bin/sh", .arguments = {"-c", program.path() + " " + arguments}, .directory = dir.path()});
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.output, std::string(program.name) + " " KERBONIX_VERSION "\n");
      EXPECT_EQ(run.error_output, "");
    }
  }
}

TEST(MenuCommandLine, HelpSaysWhatTheProgramReadsAndWhereTheReadmeIs) {
  for (const MenuProgram& program : menu_programs) {
    SCOPED_TRACE(program.name);
    const ScratchDirectory dir;
    const ChildOutcome run =
        run_child({.program = program.path(), .arguments = {"--version", "--help"}, .directory = dir.path()});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.output.starts_with(std::string("Usage: ") + program.name + " [--help | --version]\n"))
        << run.output;
    EXPECT_NE(run.output.find("reads Kerbonix.par from the current folder"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("/share/doc/kerbonix/README.md\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find('\r'), std::string::npos) << "plain lines, as manual pages are made from them";
  }
}

// An answer that its standard output refuses ends as every failed write does: the
// three-line report of the write on the console (unit *), with the system's description of
// a full disk, and status 255. The report goes to standard error, as the output that failed
// cannot take it; a session, whose console is that output, still ends with the status alone.
TEST(MenuCommandLine, AnAnswerThatCannotBeWrittenIsReportedOnStandardError) {
  const std::string report = "? System Error:\r\n? There is not enough space on the disk.\r\n? WRITE(UNIT=*,...\r\n";
  for (const MenuProgram& program : menu_programs) {
    for (const char* option : {"--help", "--version"}) {
      SCOPED_TRACE(std::string(program.name) + " " + option);
      const ChildOutcome run = testing::run_child_onto_full_device({.program = program.path(), .arguments = {option}});
      EXPECT_EQ(run.status, 255);
      EXPECT_EQ(run.error_output, report);
    }
    const ScratchDirectory dir;
    write_tables(dir.path(), 3);
    write_parameter_file(dir.path(), -0.003, 0.0, 1000.0, 1365.0);
    const ChildOutcome session =
        testing::run_child_onto_full_device({.program = program.path(), .directory = dir.path(), .input = "6\n"});
    EXPECT_EQ(session.status, 255);
    EXPECT_EQ(session.error_output, "");
  }
}

TEST(MenuCommandLine, OtherArgumentsLeaveTheSessionAsWithoutArguments) {
  for (const MenuProgram& program : menu_programs) {
    SCOPED_TRACE(program.name);
    const ScratchDirectory plain_dir;
    const ScratchDirectory argument_dir;
    for (const ScratchDirectory* dir : {&plain_dir, &argument_dir}) {
      write_tables(dir->path(), 3);
      write_parameter_file(dir->path(), -0.003, 0.0, 1000.0, 1365.0);
    }
    const std::string input = "4\nout.txt\n5\n\n6\n";
    const ChildOutcome plain = run_child({.program = program.path(), .directory = plain_dir.path(), .input = input});
    const ChildOutcome with_arguments = run_child({.program = program.path(),
                                                   .arguments = {"-h", "help", "--verbose"},
                                                   .directory = argument_dir.path(),
                                                   .input = input});
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(with_arguments.status, plain.status);
    EXPECT_EQ(with_arguments.output, plain.output);
    EXPECT_EQ(with_arguments.error_output, plain.error_output);
    EXPECT_EQ(read_file(argument_dir / "out.txt"), read_file(plain_dir / "out.txt"));
  }
}

}  // namespace
}  // namespace kerbonix::e2e
