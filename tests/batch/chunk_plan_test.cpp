// The cutting of a grid into chunks: boxes that together hold every point once, in the
// order of the points, none above the target unless one index alone is more; the storage
// chunks of a grid file; and the threads of a run, one for a run too small to share.
#include <gtest/gtest.h>

#include "batch/grid.h"

namespace kerbonix::batch {
namespace {

// The row-major index of a point.
std::size_t linear(const GridBox& extents, std::size_t t, std::size_t a, std::size_t b, std::size_t c) {
  return ((t * extents[1] + a) * extents[2] + b) * extents[3] + c;
}

TEST(ChunkPlan, ChunksFollowEachOtherInPointOrderAndCoverTheGrid) {
  struct Case {
    GridBox extents;
    std::size_t target;
  };
  const Case cases[] = {
      {{101, 181, 360, 1}, 16384}, {{2001, 37, 12, 1}, 256}, {{1, 1, 1, 1}, 4096},      {{7, 1, 1, 1}, 3},
      {{1, 1, 100000, 1}, 16384},  {{3, 5, 7, 1}, 1},        {{3, 5, 7, 1}, 35},        {{3, 5, 7, 1}, 36},
      {{3, 5, 7, 1}, 1000},        {{4, 1, 9, 1}, 10},       {{1, 181, 360, 1}, 16384}, {{1, 24, 181, 360}, 16384},
      {{2, 3, 5, 7}, 1},           {{2, 3, 5, 7}, 35},       {{2, 3, 5, 7}, 106},       {{3, 1, 4, 24}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.extents[0] << "x" << c.extents[1] << "x" << c.extents[2] << "x"
                                      << c.extents[3] << " target " << c.target);
    const ChunkPlan plan(c.extents, c.target);
    std::size_t next = 0;
    std::size_t full = 1;
    for (std::size_t extent : plan.full_box()) full *= extent;
    for (std::size_t i = 0; i < plan.chunk_count(); ++i) {
      const Chunk chunk = plan.chunk(i);
      ASSERT_GT(chunk.point_count(), 0u);
      ASSERT_LE(chunk.point_count(), full);
      for (std::size_t t = chunk.start[0]; t < chunk.start[0] + chunk.count[0]; ++t) {
        for (std::size_t a = chunk.start[1]; a < chunk.start[1] + chunk.count[1]; ++a) {
          for (std::size_t b = chunk.start[2]; b < chunk.start[2] + chunk.count[2]; ++b) {
            for (std::size_t d = chunk.start[3]; d < chunk.start[3] + chunk.count[3]; ++d) {
              ASSERT_EQ(linear(c.extents, t, a, b, d), next);
              ++next;
            }
          }
        }
      }
    }
    EXPECT_EQ(next, c.extents[0] * c.extents[1] * c.extents[2] * c.extents[3]);
    EXPECT_LE(full, c.target);
  }
}

TEST(ChunkPlan, AFieldOfOneDateIsCutAlongItsLatitudes) {
  const ChunkPlan plan({101, 181, 360, 1}, 16384);
  EXPECT_EQ(plan.full_box(), (GridBox{1, 45, 360, 1}));
  EXPECT_EQ(plan.chunk_count(), 101u * 5u);
  const Chunk last_of_first_date = plan.chunk(4);
  EXPECT_EQ(last_of_first_date.start, (GridBox{0, 180, 0, 0}));
  EXPECT_EQ(last_of_first_date.count, (GridBox{1, 1, 360, 1}));
}

// Storage chunks of at most storage_chunk_values, each dimension padded by at most 1 %.
TEST(StorageChunk, WholeInnerRowsAndEqualPartsThatPadByAtMostOnePercent) {
  const struct {
    GridBox extents;
    GridBox chunk;
  } cases[] = {
      {{101, 181, 360, 1}, {2, 181, 360, 1}},   // two dates: 51 chunks for 101, one of them half empty
      {{1, 181, 360, 1}, {1, 181, 360, 1}},     // one field whole
      {{1001, 181, 1, 1}, {505, 181, 1, 1}},    // 724 dates would fit but pad 1001 by 447; 2 x 505
      {{1, 1801, 3600, 1}, {1, 34, 3600, 1}},   // 53 parts of 34 latitudes: 1,802
      {{3, 10, 200000, 1}, {1, 1, 101000, 1}},  // a row longer than a chunk: 2 x 101,000
      {{5001, 1, 1, 1}, {5001, 1, 1, 1}},       // a series of dates alone
      {{1, 1, 1, 1}, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.extents[0] << " x " << c.extents[1] << " x " << c.extents[2]);
    const GridBox chunk = storage_chunk(c.extents);
    EXPECT_EQ(chunk, c.chunk);
    std::size_t values = 1;
    for (std::size_t d = 0; d < grid_dimensions; ++d) {
      values *= chunk[d];
      const std::size_t padded = (c.extents[d] + chunk[d] - 1) / chunk[d] * chunk[d];
      EXPECT_LE((padded - c.extents[d]) * 100, c.extents[d]) << d;
    }
    EXPECT_LE(values, storage_chunk_values);
  }
}

// The estimates in grid.cpp: 25 ns a daily value, 20 us an integral over the year, 0.2 ms
// a date of a series, against 2 ms.
TEST(RunThreads, ARunEstimatedBelowTwoMillisecondsTakesOneThread) {
  const struct {
    CostClass cost;
    GridBox extents;
    bool series;
    unsigned threads;
  } cases[] = {
      {CostClass::point, {1, 181, 360, 1}, false, 1},    // 65,160 daily values: 1.6 ms
      {CostClass::point, {1, 181, 360, 1}, true, 1},     // and one date of a series
      {CostClass::point, {2, 181, 360, 1}, false, 8},    // 3.3 ms
      {CostClass::point, {101, 181, 360, 1}, false, 8},  // the field of 101 dates
      {CostClass::integral, {1, 91, 1, 1}, false, 1},    // 1.8 ms
      {CostClass::integral, {1, 181, 1, 1}, false, 8},   // 3.6 ms
      {CostClass::date, {1001, 1, 1, 1}, false, 1},      // a date's value of 1001 dates
      {CostClass::date, {1001, 1, 1, 1}, true, 8},       // the same from a series: 0.2 s
      {CostClass::monthly, {1, 37, 12, 1}, false, 8},    // 22 ms
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run_threads(c.cost, c.extents, c.series, 8), c.threads)
        << static_cast<int>(c.cost) << " " << c.extents[0] << " x " << c.extents[1] << " x " << c.extents[2];
  }
}

}  // namespace
}  // namespace kerbonix::batch
