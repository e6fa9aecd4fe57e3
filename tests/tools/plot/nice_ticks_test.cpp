// Round tick steps and axis ranges, and the text of tick labels.
#include "plot/nice_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kerbonix::plot {
namespace {

// A raw step and the nearest nice step that is not below it.
struct StepCase {
  double raw;
  double nice;
};

TEST(NiceStep, RoundsUpToOneTwoOrFiveTimesAPowerOfTen) {
  // Steps that are already nice must stay as they are: rounding in the power of ten must not push
  // 0.1 up to 0.2. Past 5 the next step is ten times the power, as in 5.1 to 10.
  const StepCase cases[] = {{1, 1},    {1.01, 2},    {2, 2},     {2.1, 5},   {4.9, 5},  {5, 5},
                            {5.1, 10}, {0.03, 0.05}, {0.3, 0.5}, {0.1, 0.1}, {73, 100}, {180, 200}};
  for (const StepCase& c : cases) EXPECT_DOUBLE_EQ(nice_step(c.raw), c.nice) << c.raw;
}

// The first and last ticks are listed apart from the bounds because exact bounds need not fall on
// a tick: 1 to 1001 has ticks from 100 to 1000.
struct ScaleCase {
  double data_min;
  double data_max;
  int target;
  AxisBounds bounds;
  double low;
  double high;
  double step;
  double first_tick;
  double last_tick;
  int decimals;
};

constexpr AxisBounds widened = AxisBounds::round_ticks;
constexpr AxisBounds exact = AxisBounds::data;

TEST(NiceScale, CoversTheDataWithRoundTicks) {
  // The step is the range over the target, rounded up: 421.3 to 538.9 over 8 is 14.7, so 20, and
  // the widened bounds become 420 and 540. Equal minimum and maximum are spread first, since a
  // range of zero has no step: 5 becomes 4.95 to 5.05.
  const ScaleCase cases[] = {
      {-1000, 0, 10, widened, -1000, 0, 100, -1000, 0, 0},
      {-1000, 1000, 10, widened, -1000, 1000, 200, -1000, 1000, 0},
      {421.3, 538.9, 8, widened, 420, 540, 20, 420, 540, 0},
      {0.12, 0.97, 10, widened, 0.1, 1.0, 0.1, 0.1, 1.0, 1},
      {0.12, 0.97, 8, widened, 0, 1.0, 0.2, 0, 1.0, 1},
      {340, 340, 8, widened, 336, 344, 1, 336, 344, 0},
      {0, 0, 8, widened, -1, 1, 0.5, -1, 1, 1},
      {-1000, 0, 10, exact, -1000, 0, 100, -1000, 0, 0},
      {1, 1001, 10, exact, 1, 1001, 100, 100, 1000, 0},
      {1, 250000, 10, exact, 1, 250000, 50000, 50000, 250000, 0},
      {-999.7, -0.3, 10, exact, -999.7, -0.3, 100, -900, -100, 0},
      {5, 5, 10, exact, 4.95, 5.05, 0.01, 4.95, 5.05, 2},
  };
  for (const ScaleCase& c : cases) {
    const AxisScale scale = nice_scale(c.data_min, c.data_max, c.target, c.bounds);
    const std::string name = std::to_string(c.data_min) + ".." + std::to_string(c.data_max);
    EXPECT_DOUBLE_EQ(scale.low, c.low) << name;
    EXPECT_DOUBLE_EQ(scale.high, c.high) << name;
    EXPECT_DOUBLE_EQ(scale.step, c.step) << name;
    EXPECT_EQ(scale.decimals, c.decimals) << name;
    // Taking front or back of an empty vector is undefined, so the test must stop here.
    ASSERT_FALSE(scale.ticks.empty()) << name;
    // An absolute tolerance, because a tick near zero may carry a tiny rounding error that
    // EXPECT_DOUBLE_EQ would not forgive.
    EXPECT_NEAR(scale.ticks.front(), c.first_tick, 1e-9) << name;
    EXPECT_NEAR(scale.ticks.back(), c.last_tick, 1e-9) << name;
    // Counts both ends: 420 to 540 by 20 gives 6 steps and 7 ticks. Rounding guards against a
    // quotient just below a whole number.
    EXPECT_EQ(scale.ticks.size(), static_cast<std::size_t>(std::lround((c.last_tick - c.first_tick) / c.step)) + 1)
        << name;
  }
}

TEST(TickLabel, UsesTheScaleDecimalsAndNeverShowsMinusZero) {
  // The range 0.5 over 5 gives steps of 0.1, hence one decimal. A value that rounds to zero must
  // lose its minus sign.
  const AxisScale tenths = nice_scale(-0.25, 0.25, 5, AxisBounds::round_ticks);
  EXPECT_EQ(tick_label(-0.2, tenths), "-0.2");
  EXPECT_EQ(tick_label(-1e-17, tenths), "0.0");
  EXPECT_EQ(tick_label(0.30000000000000004, tenths), "0.3");
  const AxisScale hundreds = nice_scale(-1000, 0, 10, AxisBounds::data);
  EXPECT_EQ(tick_label(-800, hundreds), "-800");
  EXPECT_EQ(tick_label(-0.0, hundreds), "0");
}

}  // namespace
}  // namespace kerbonix::plot
