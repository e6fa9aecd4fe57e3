// Interrupted sessions of both programs: on SIGINT, SIGTERM or SIGHUP a program ends at
// its next record, or at once from a prompt or a pause, with status 128 + the signal; its
// output file then holds every complete line written so far and ends at a line end.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"
#include "tests/support/child_process.h"

namespace kerbonix::e2e {
namespace {

namespace fs = std::filesystem;
using testing::ChildProgram;
using testing::RunningChild;

const std::vector<std::string> programs = {headed_program(), bare_program()};

std::uintmax_t size_of(const fs::path& file) {
  std::error_code missing;
  const std::uintmax_t size = fs::file_size(file, missing);
  return missing ? 0 : size;
}

// The whole output of a run from the same first date with at least as many dates as the
// text has lines: datefin only sets how many dates a run walks, so the lines of a shorter
// run begin those of a longer one.
std::string complete_run_covering(const std::string& program, const fs::path& dir, const std::string& text) {
  const auto lines = std::count(text.begin(), text.end(), '\n');
  write_parameter_file(dir, -0.002, -0.002 + 0.001 * static_cast<double>(lines + 1), 1000.0);
  EXPECT_EQ(run_session(program, dir, "4\nreference.txt\n6\n").status, 0);
  return read_file(dir / "reference.txt");
}

// Runs of millions of dates, signalled once their output file has reached some size. The
// run goes on until the signal arrives, however late: what it kept is compared with a
// complete run as long as that.
TEST(InterruptedSession, RunEndsWithItsCompleteLinesAtEachSignal) {
  ScratchDirectory dir;
  write_tables(dir.path(), 3);
  struct Moment {
    int signal_number;
    std::uintmax_t file_size;  // the signal comes once the output file holds this much
  } moments[] = {{SIGINT, 1}, {SIGTERM, 600 * 1024}, {SIGHUP, 2 * 1024 * 1024}, {SIGINT, 3 * 1024 * 1024}};
  for (const std::string& program : programs) {
    for (const Moment& m : moments) {
      // 20 million dates, 660 MB: the run outlasts any wait of this process for its turn.
      write_parameter_file(dir.path(), -0.002, 19999.998, 1000.0);
      fs::remove(dir / "out.txt");
      RunningChild child(ChildProgram{.program = program, .directory = dir.path(), .input = "4\nout.txt\n6\n"});
      ASSERT_TRUE(child.wait_until([&] { return size_of(dir / "out.txt") >= m.file_size; }, testing::hang_limit));
      const std::uintmax_t seen = size_of(dir / "out.txt");
      child.send(m.signal_number);
      const testing::ChildOutcome outcome = child.finish(testing::hang_limit);
      EXPECT_EQ(outcome.status, 128 + m.signal_number) << "signal " << m.signal_number;
      const std::string kept = read_file(dir / "out.txt");
      EXPECT_GE(kept.size(), seen);
      EXPECT_TRUE(kept.ends_with("\r\n")) << "signal " << m.signal_number << " at " << kept.size() << " bytes";
      const std::string reference = complete_run_covering(program, dir.path(), kept);
      EXPECT_GT(reference.size(), kept.size());
      EXPECT_TRUE(reference.starts_with(kept)) << "signal " << m.signal_number << " at " << kept.size() << " bytes";
    }
  }
}

// A program waiting at a prompt ends at once; the console shows nothing after the prompt.
TEST(InterruptedSession, SignalAtAPromptEndsTheProgramAtOnce) {
  ScratchDirectory dir;
  write_tables(dir.path(), 3);
  write_parameter_file(dir.path(), -0.002, 0.0, 1000.0);
  struct Case {
    std::string input;
    std::string prompt;  // the last record shown
    int signal_number;
  } cases[] = {
      {"", record("  your choice ? "), SIGINT},
      {"1\n", record("  Latitude on the Earth (in degrees) ? "), SIGTERM},
      {"4\n", record(" Name of the output file"), SIGHUP},
  };
  for (const std::string& program : programs) {
    for (const Case& c : cases) {
      RunningChild child(
          ChildProgram{.program = program, .directory = dir.path(), .input = c.input, .keep_input_open = true});
      ASSERT_TRUE(child.wait_until([&] { return child.output().ends_with(c.prompt); }, testing::hang_limit)) << c.input;
      child.send(c.signal_number);
      const testing::ChildOutcome outcome = child.finish(testing::hang_limit);
      EXPECT_EQ(outcome.status, 128 + c.signal_number) << c.input;
      EXPECT_TRUE(outcome.output.ends_with(c.prompt)) << c.input;
    }
  }
}

// A month of polar night pauses at every date; a signal during the second pause leaves the
// headers and the first date's line.
TEST(InterruptedSession, SignalDuringTheIntegratorsPauseKeepsTheLinesBeforeIt) {
  ScratchDirectory dir;
  const double deg = 3.141592653589793 / 180.0;
  write_tables(dir.path(), 3, [&](double) {
    const double varpi = (282.94 - 180.0) * deg;
    return TableOrbit{0.016704 * std::cos(varpi), 0.016704 * std::sin(varpi), 23.44 * deg, 0.0};
  });
  write_parameter_file(dir.path(), -0.003, 0.0, 1000.0);
  for (const std::string& program : programs) {
    ASSERT_EQ(run_session(program, dir.path(), "3\n80\n12\nwhole.txt\n\n\n\n\n6\n").status, 0);
    const std::string whole = read_file(dir / "whole.txt");
    const std::size_t header_lines = program == headed_program() ? 3 : 0;
    std::size_t first_line_end = 0;
    for (std::size_t line = 0; line <= header_lines; ++line) first_line_end = whole.find("\r\n", first_line_end) + 2;

    RunningChild child(ChildProgram{
        .program = program, .directory = dir.path(), .input = "3\n80\n12\npaused.txt\n\n", .keep_input_open = true});
    const std::string two_pauses = "Too many steps.Too many steps.";
    ASSERT_TRUE(child.wait_until([&] { return child.output().ends_with(two_pauses); }, testing::hang_limit));
    child.send(SIGTERM);
    const testing::ChildOutcome outcome = child.finish(testing::hang_limit);
    EXPECT_EQ(outcome.status, 128 + SIGTERM);
    EXPECT_TRUE(outcome.output.ends_with(two_pauses));
    EXPECT_EQ(read_file(dir / "paused.txt"), whole.substr(0, first_line_end));
  }
}

}  // namespace
}  // namespace kerbonix::e2e
