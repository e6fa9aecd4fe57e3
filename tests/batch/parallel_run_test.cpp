// The parallel run: chunks reach the writer in the plan's order with the same values
// on any number of threads, and a writer's failure ends the run without a hang.
#include "batch/parallel_run.h"

#include <gtest/gtest.h>

#include "batch/batch_error.h"

namespace kerbonix::batch {
namespace {

// Keeps every value written, in the order written; fails at chunk fail_at if asked.
class RecordingWriter : public ResultWriter {
 public:
  // SIZE_MAX is a count that no run here reaches, so a writer made without an argument does not
  // fail.
  explicit RecordingWriter(std::size_t fail_at = SIZE_MAX) : fail_at_(fail_at) {}

  // Room for the largest chunk, so the buffer may be longer than the chunk it holds; write()
  // therefore goes by the chunk's point_count(), not by the size of values.
  void reserve(ChunkResult& result, std::size_t max_points, std::size_t fields) const override {
    result.values.resize(max_points * fields);
  }
  void prepare(const Chunk&, ChunkResult&) const override {}
  // The failure comes before anything is recorded, so fail_at 5 leaves exactly five chunks in
  // starts_. The counter and both vectors have no lock, so calls from several threads must not
  // overlap.
  void write(const Chunk& chunk, const ChunkResult& result) override {
    if (written_chunks_ == fail_at_) fail_data("out: cannot be written");
    ++written_chunks_;
    starts_.push_back(chunk.start);
    // One value per point is copied, which fits a quantity of a single field such as daily_true.
    values_.insert(values_.end(), result.values.data(), result.values.data() + chunk.point_count());
  }
  void finish() override {}

  std::vector<GridBox> starts_;
  std::vector<double> values_;

 private:
  std::size_t fail_at_;
  std::size_t written_chunks_ = 0;
};

// 40 dates from 0 down to -39, 5 latitudes and 4 longitudes: 800 points.
Grid small_grid() {
  Grid grid;
  for (int d = 0; d < 40; ++d) grid.time.values.push_back(-d);
  grid.places = {{GridAxis::latitude, {-60, -20, 0, 20, 60}}, {GridAxis::true_longitude, {0, 90, 180, 270}}};
  return grid;
}

TEST(ParallelRunThreads, EveryThreadCountWritesTheSameChunksInOrder) {
  const Grid grid = small_grid();
  const OrbitSource orbits(FixedOrbit{orbit_from_elements(0.0167, 23.44, 102.9)}, "fixed");
  const PointValues values(quantity_row(Quantity::daily_true), {}, grid, orbits, 1365.0);
  const ChunkPlan plan(grid.extents(), 7);
  RecordingWriter one;
  Progress quiet(grid.point_count(), Progress::no_terminal);
  run_chunks(plan, values, one, 1, quiet);
  // Checked first, since two runs that both wrote nothing would compare equal below.
  ASSERT_EQ(one.values_.size(), grid.point_count());
  for (unsigned threads : {2u, 8u, 64u}) {
    RecordingWriter many;
    run_chunks(plan, values, many, threads, quiet);
    EXPECT_EQ(many.starts_, one.starts_) << threads;
    EXPECT_EQ(many.values_, one.values_) << threads;
  }
}

TEST(ParallelRunThreads, AWriterFailureEndsTheRun) {
  const Grid grid = small_grid();
  const OrbitSource orbits(FixedOrbit{orbit_from_elements(0.0167, 23.44, 102.9)}, "fixed");
  const PointValues values(quantity_row(Quantity::daily_true), {}, grid, orbits, 1365.0);
  const ChunkPlan plan(grid.extents(), 3);
  Progress quiet(grid.point_count(), Progress::no_terminal);
  for (unsigned threads : {1u, 8u}) {
    RecordingWriter failing(5);
    EXPECT_THROW(run_chunks(plan, values, failing, threads, quiet), BatchError) << threads;
    // written_chunks_ stays at 5 after the throw, so a further write would throw again; fewer than
    // 5 starts would mean that the run ended too early.
    EXPECT_EQ(failing.starts_.size(), 5u);
  }
}

}  // namespace
}  // namespace kerbonix::batch
