// Splitting samples into runs at gaps, and the per-pixel-column reduction
// that keeps every peak of a long series.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "plot/series.h"

namespace kerbonix::plot {
namespace {

// Checks the steps between samples and drawn points: split_into_runs cuts a series at its gaps,
// missing_ends counts what is missing before and after the values, and decimate thins a run to a
// few points per pixel column. A gap is any sample whose x or y is not finite. Decimation works on
// a single run, so it has no gaps to deal with, and must keep the extremes and the order of x.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(SplitIntoRuns, BreaksAtEveryNonFiniteValue) {
  // The finite samples are those at x = 2 and 3, at 6, and at 8 and 9, hence three runs. Gaps at
  // the start, at the end or side by side produce no empty run.
  const std::vector<Sample> samples = {{nan, 1}, {1, nan},      {2, 20}, {3, 30}, {4, nan}, {5, nan},
                                       {6, 60},  {7, infinity}, {8, 80}, {9, 90}, {10, nan}};
  const std::vector<PointRun> runs = split_into_runs(samples);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].size(), 2u);
  EXPECT_DOUBLE_EQ(runs[0][0].y, 20);
  // A value between two gaps stays as a run of one point instead of being dropped.
  ASSERT_EQ(runs[1].size(), 1u);
  EXPECT_DOUBLE_EQ(runs[1][0].x, 6);
  ASSERT_EQ(runs[2].size(), 2u);
  EXPECT_DOUBLE_EQ(runs[2][1].y, 90);
}

TEST(SplitIntoRuns, AllGapsGiveNoRun) {
  EXPECT_TRUE(split_into_runs({{1, nan}, {2, nan}}).empty());
  EXPECT_TRUE(split_into_runs({}).empty());
}

TEST(MissingEnds, CountsTheSamplesWithoutAValueBeforeTheFirstAndAfterTheLast) {
  // The first value is at x = -1 and the last at x = 1. Before them, -3 and -2 count as missing,
  // infinity like NaN; after them, only 2.
  const MissingEnds ends = missing_ends({{nan, 1}, {-3, nan}, {-2, infinity}, {-1, 5}, {0, nan}, {1, 6}, {2, nan}});
  EXPECT_EQ(ends.before.count, 2u);  // the sample without an x is none of them
  EXPECT_EQ(ends.before.first, -3);
  EXPECT_EQ(ends.before.last, -2);
  EXPECT_EQ(ends.after.count, 1u);  // the gap inside the series is not an end
  EXPECT_EQ(ends.after.first, 2);
  EXPECT_EQ(ends.after.last, 2);
  // Both a series without gaps and one without any value count nothing: where no value exists,
  // there is no first or last to measure from.
  for (const std::vector<Sample>& none : {std::vector<Sample>{{1, 2}, {3, 4}}, std::vector<Sample>{{1, nan}}}) {
    const MissingEnds unmissed = missing_ends(none);
    EXPECT_EQ(unmissed.before.count + unmissed.after.count, 0u);
  }
}

// Apart from the spike, y cycles through 400 to 406 and x equals the index, so a spike outside
// that band is its column's only extreme.
PointRun ramp_with_spike(int count, int spike_index, double spike) {
  PointRun run;
  for (int i = 0; i < count; ++i) run.push_back({static_cast<double>(i), i == spike_index ? spike : 400.0 + (i % 7)});
  return run;
}

TEST(Decimate, ASingleSpikeAmongAQuarterMillionPointsSurvives) {
  constexpr int count = 250'000;
  // One spike above the band and one below, to test the maximum and the minimum separately.
  for (const double spike : {900.0, -50.0}) {
    const PointRun run = ramp_with_spike(count, 123'457, spike);
    const PointRun kept = decimate(run, 0, count - 1, 800);
    // Two points at most for each of 800 columns, from about 312 in each.
    EXPECT_LE(kept.size(), 1600u);
    const bool spike_kept = std::any_of(kept.begin(), kept.end(), [&](const Point& p) { return p.y == spike; });
    EXPECT_TRUE(spike_kept) << spike;
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(), [](const Point& a, const Point& b) { return a.x < b.x; }));
  }
}

TEST(Decimate, KeepsEachColumnsExtremesInTheOrderTheyOccur) {
  // Two columns over [0, 2): the first has its maximum before its minimum.
  const PointRun run = {{0.0, 5}, {0.2, 9}, {0.4, 1}, {0.6, 4}, {1.0, 2}, {1.5, 3}, {1.9, 7}};
  // The columns are [0, 1) and [1, 2), so the point at x = 1.0 opens the second. The first keeps 9
  // then 1, the second 2 then 7; writing the minimum first would swap the 9 and the 1 and send the
  // line backwards.
  const PointRun kept = decimate(run, 0, 2, 2);
  ASSERT_EQ(kept.size(), 4u);
  EXPECT_DOUBLE_EQ(kept[0].y, 9);
  EXPECT_DOUBLE_EQ(kept[1].y, 1);
  EXPECT_DOUBLE_EQ(kept[2].y, 2);
  EXPECT_DOUBLE_EQ(kept[3].y, 7);
}

TEST(Decimate, LeavesASparseRunAsItIs) {
  const PointRun run = {{0, 1}, {10, 3}, {20, 2}};
  // A column is 0.025 wide here, so no two points share one and nothing can be dropped.
  const PointRun kept = decimate(run, 0, 20, 800);
  ASSERT_EQ(kept.size(), 3u);
  for (std::size_t i = 0; i < run.size(); ++i) EXPECT_DOUBLE_EQ(kept[i].y, run[i].y);
}

TEST(Decimate, ReducesAFlatRunToOnePointPerColumn) {
  PointRun run;
  for (int i = 0; i < 1000; ++i) run.push_back({i * 0.001, 340.0});
  // With equal values the minimum and the maximum are the same point, which must not be written
  // twice: 10 points, not 20.
  EXPECT_EQ(decimate(run, 0, 1, 10).size(), 10u);
  // A range of no width leaves no column width to divide by, and must still give one point.
  EXPECT_EQ(decimate(run, 0.5, 0.5, 10).size(), 1u);
}

}  // namespace
}  // namespace kerbonix::plot
