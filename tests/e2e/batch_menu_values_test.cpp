// The batch program against the menu program on the bundled solution and its time
// grid: every CSV value, written as the bare output file writes it (F20.2), is that
// file's line, and the dates are the grid's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/batch_run.h"
#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"
#include "textio/number_format.h"

namespace kerbonix::e2e {
namespace {

struct MenuRun {
  const char* name;
  const char* session;  // the menu answers, up to the output file name
  std::vector<std::string> arguments;
};

const MenuRun menu_runs[] = {
    {"DailyTrue", "1\n65\n90\n", {"daily-true", "--latitude", "65", "--longitude", "90"}},
    {"DailyMean", "2\n-30.5\n200\n", {"daily-mean", "--latitude", "-30.5", "--longitude", "200"}},
    {"Monthly", "3\n65\n7\n", {"monthly", "--latitude", "65", "--month", "7"}},
    {"AnnualGlobal", "4\n", {"annual-global"}},
};

class BatchAgainstMenu : public ::testing::TestWithParam<MenuRun> {};

TEST_P(BatchAgainstMenu, ValuesInTheBareLayoutAreTheBareLines) {
  const MenuRun& run = GetParam();
  ScratchDirectory dir;
  copy_default_data(dir.path());
  const SessionResult menu = run_session(bare_program(), dir.path(), std::string(run.session) + "out.txt\n6\n");
  ASSERT_EQ(menu.status, 0);
  const BatchOutcome batch = run_batch(dir.path(), run.arguments);
  ASSERT_EQ(batch.status, 0) << batch.error_output;
  EXPECT_EQ(batch.error_output, "");

  std::string expected;
  for (double value : last_column(batch.output)) {
    char field[20];
    format_fixed(value, 20, 2, field);
    expected += std::string(field, sizeof field) + "\r\n";
  }
  EXPECT_EQ(expected, read_file(dir / "out.txt"));

  const std::vector<std::string> lines = lines_of(batch.output);
  ASSERT_EQ(lines.size(), 1002u);
  EXPECT_EQ(fields_of(lines[1]).front(), "-1000");
  EXPECT_EQ(fields_of(lines[500]).front(), "-501");
  EXPECT_EQ(fields_of(lines[1001]).front(), "0");
}

INSTANTIATE_TEST_SUITE_P(DefaultData, BatchAgainstMenu, ::testing::ValuesIn(menu_runs),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace kerbonix::e2e
