// Runs in one process: every run closes the files it opened, so a long session
// keeps the same number of open descriptors.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "driver/run_series.h"
#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"
#include "textio/console.h"
#include "textio/console_attachment.h"
#include "textio/file_statements.h"

namespace kerbonix {
namespace {

// Listing the directory takes a descriptor of its own, which is counted too. It adds the same one
// to both counts compared below, so the comparison holds. The path exists on Linux.
std::size_t open_descriptors() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

TEST(RunSeries, ManyRunsLeakNoDescriptor) {
  e2e::ScratchDirectory dir;
  e2e::write_tables(dir.path(), 5);
  ProgramState state;
  state.tables = {(dir / "elements-neg.dat").string(), (dir / "precession-neg.dat").string(),
                  (dir / "elements-pos.dat").string(), (dir / "precession-pos.dat").string()};
  // Seven dates 1000 years apart run from -3000 to 3000.
  state.grid.first_year = -3000.0;
  state.grid.step_year = 1000.0;
  state.grid.date_count = 7;  // crosses 0: both pairs are opened
  state.so = 1365.0;

  const std::string out = (dir / "out.txt").string();
  std::string answers;
  // The loops below make 4·10 = 40 runs; 50 equal lines give each an output name and leave some
  // over, so the console does not run out of input.
  for (int i = 0; i < 50; ++i) answers += out + "\n";
  e2e::write_file(dir / "answers", answers);
  int input = ::open((dir / "answers").c_str(), O_RDONLY);
  int output = ::open((dir / "console").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  attach_console(input, output);

  // Counted after the console's two files are open, since they stay open through the runs and must
  // be in both counts.
  const std::size_t before = open_descriptors();
  RunRequest request;
  for (RunKind kind : {RunKind::true_longitude, RunKind::mean_longitude, RunKind::monthly, RunKind::annual_global}) {
    request.kind = kind;
    request.latitude_rad = 1.0;
    request.month = 6;
    for (int i = 0; i < 10; ++i) run_series(state, request);
  }
  EXPECT_EQ(open_descriptors(), before);
  // Unit 22 is the output file, 11 the first of the negative tables and 14 the last of the
  // positive ones, so both halves of the date range are checked.
  EXPECT_FALSE(unit_is_open(22));
  EXPECT_FALSE(unit_is_open(11));
  EXPECT_FALSE(unit_is_open(14));

  // The console goes back to standard input and output before the two files are closed; otherwise
  // it would hold descriptors that are closed or reused by another file.
  attach_console(0, 1);
  ::close(input);
  ::close(output);
}

}  // namespace
}  // namespace kerbonix
