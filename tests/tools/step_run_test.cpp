// Tables written at a step without an exact binary form, walked by the menu program
// at the same step: every date of the run is found in them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"
#include "tests/tools/table_test_support.h"

namespace kerbonix::tables {
namespace {

TEST(TablesStepRun, TenthsOfAThousandYearsAreAllFound) {
  const e2e::ScratchDirectory directory;
  const auto run = testing::run_generator({"--coefficients", testing::bundled_coefficients_directory().string(),
                                           "--out", directory.path().string(), "--span", "12", "--step", "0.1"});
  ASSERT_EQ(run.status, 0) << run.error_output;
  e2e::write_parameter_file(directory.path(), -0.012, 0.0, 100.0);
  ASSERT_EQ(e2e::run_session(e2e::bare_program(), directory.path(), "4\nannual.txt\n6\n").status, 0);
  std::istringstream lines(e2e::read_file(directory / "annual.txt"));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    EXPECT_EQ(line.find("NaN"), std::string::npos) << "date " << count << " not found";
  }
  EXPECT_EQ(count, 121);
}

}  // namespace
}  // namespace kerbonix::tables
