// The bundled solution: the run a new user makes first gives the insolation of the
// last million years at 65 degrees north on the June solstice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"

namespace kerbonix::e2e {
namespace {

TEST(DefaultData, JuneSolsticeAtSixtyFiveNorthFollowsThePrecessionCycle) {
  ScratchDirectory dir;
  for (const auto& entry : std::filesystem::directory_iterator(KERBONIX_DEFAULT_DATA)) {
    std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
  }
  SessionResult r = run_session(headed_program(), dir.path(), "1\n65\n90\nout.txt\n6\n");
  ASSERT_EQ(r.status, 0);

  std::istringstream file(read_file(dir / "out.txt"));
  std::string line;
  for (int i = 0; i < 3; ++i) std::getline(file, line);
  EXPECT_EQ(line, " Year(x10^3)       Insolation(W/m^2)\r");
  int count = 0, extrema = 0;
  double previous = 0.0, before = 0.0, low = 1e9, high = -1e9, last_date = 1.0;
  std::string last_line;
  while (std::getline(file, line)) {
    last_date = std::strtod(line.substr(0, 11).c_str(), nullptr);
    const double value = std::strtod(line.substr(11).c_str(), nullptr);
    low = std::min(low, value);
    high = std::max(high, value);
    if (count >= 2 && (previous - before) * (value - previous) < 0) ++extrema;
    before = previous;
    previous = value;
    ++count;
    last_line = line;
  }
  EXPECT_EQ(count, 1001);
  EXPECT_EQ(last_date, 0.0);
  EXPECT_EQ(last_line, "         0.              479.38\r");
  EXPECT_GT(low, 430.0);
  EXPECT_LT(high, 565.0);
  EXPECT_LT(low, 445.0);
  EXPECT_GT(high, 550.0);
  // A cycle of about 19 to 23 thousand years: some 45 to 50 maxima and as many minima in a million years.
  EXPECT_GE(extrema, 80);
  EXPECT_LE(extrema, 110);
}

}  // namespace
}  // namespace kerbonix::e2e
