// Round tick steps and axis ranges, and the text of tick labels.
#include "tools/plot/nice_ticks.h"

#include <gtest/gtest.h>

namespace kerbonix::plot {
namespace {

struct StepCase {
  double raw;
  double nice;
};

TEST(NiceStep, RoundsUpToOneTwoOrFiveTimesAPowerOfTen) {
  const StepCase cases[] = {{1, 1},    {1.01, 2},    {2, 2},     {2.1, 5},   {4.9, 5},  {5, 5},
                            {5.1, 10}, {0.03, 0.05}, {0.3, 0.5}, {0.1, 0.1}, {73, 100}, {180, 200}};
  for (const StepCase& c : cases) EXPECT_DOUBLE_EQ(nice_step(c.raw), c.nice) << c.raw;
}

struct ScaleCase {
  double data_min;
  double data_max;
  int target;
  double low;
  double high;
  double step;
  int decimals;
};

TEST(NiceScale, CoversTheDataWithRoundTicks) {
  const ScaleCase cases[] = {
      {-1000, 0, 10, -1000, 0, 100, 0},   {-1000, 1000, 10, -1000, 1000, 200, 0},
      {421.3, 538.9, 8, 420, 540, 20, 0}, {0.12, 0.97, 10, 0.1, 1.0, 0.1, 1},
      {0.12, 0.97, 8, 0, 1.0, 0.2, 1},    {1, 250000, 10, 0, 250000, 50000, 0},
      {340, 340, 8, 336, 344, 1, 0},      {0, 0, 8, -1, 1, 0.5, 1},
  };
  for (const ScaleCase& c : cases) {
    const AxisScale scale = nice_scale(c.data_min, c.data_max, c.target);
    EXPECT_DOUBLE_EQ(scale.low, c.low) << c.data_min << ".." << c.data_max;
    EXPECT_DOUBLE_EQ(scale.high, c.high) << c.data_min << ".." << c.data_max;
    EXPECT_DOUBLE_EQ(scale.step, c.step) << c.data_min << ".." << c.data_max;
    EXPECT_EQ(scale.decimals, c.decimals) << c.data_min << ".." << c.data_max;
    ASSERT_FALSE(scale.ticks.empty());
    EXPECT_DOUBLE_EQ(scale.ticks.front(), c.low);
    EXPECT_DOUBLE_EQ(scale.ticks.back(), c.high);
  }
}

TEST(TickLabel, UsesTheScaleDecimalsAndNeverShowsMinusZero) {
  const AxisScale tenths = nice_scale(-0.25, 0.25, 5);
  EXPECT_EQ(tick_label(-0.2, tenths), "-0.2");
  EXPECT_EQ(tick_label(-1e-17, tenths), "0.0");
  EXPECT_EQ(tick_label(0.30000000000000004, tenths), "0.3");
  const AxisScale hundreds = nice_scale(-1000, 0, 10);
  EXPECT_EQ(tick_label(-800, hundreds), "-800");
  EXPECT_EQ(tick_label(-0.0, hundreds), "0");
}

}  // namespace
}  // namespace kerbonix::plot
