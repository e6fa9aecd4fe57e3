// Chunk c is computed into slot c % slots; a worker takes it only once chunk c - slots
// has been written, so the writer never waits on a slot that is still in use. The
// slots are the window of chunks computed ahead of the writer: wide enough for the
// workers to pass a costly chunk, within a memory budget.
#include "batch/parallel_run.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace kerbonix::batch {

namespace {

constexpr std::size_t window_bytes = std::size_t{32} << 20;

std::size_t max_points(const ChunkPlan& plan) {
  std::size_t points = 1;
  for (std::size_t extent : plan.full_box()) points *= extent;
  return points;
}

// Between two and eight chunks per worker, as many as the budget holds.
std::size_t window_slots(const ChunkPlan& plan, const PointValues& values, const ResultWriter& writer,
                         unsigned threads) {
  ChunkResult probe;
  writer.reserve(probe, max_points(plan), values.field_count());
  const std::size_t slot_bytes = std::max<std::size_t>(probe.values.size() * sizeof(double) + probe.text.size(), 1);
  return std::clamp<std::size_t>(window_bytes / slot_bytes, 2 * std::size_t{threads}, 8 * std::size_t{threads});
}

class ChunkPipeline {
 public:
  ChunkPipeline(const ChunkPlan& plan, const PointValues& values, ResultWriter& writer, std::size_t slots)
      : plan_(plan), values_(values), writer_(writer), results_(slots), computed_(slots, 0) {
    for (ChunkResult& result : results_) writer.reserve(result, max_points(plan), values.field_count());
  }

  void compute(std::size_t index, ChunkResult& result) const {
    const Chunk chunk = plan_.chunk(index);
    result.unconverged = values_.compute(chunk, result.values.data());
    writer_.prepare(chunk, result);
  }

  std::uint64_t run_here(Progress& progress) {
    std::uint64_t unconverged = 0;
    for (std::size_t index = 0; index < plan_.chunk_count(); ++index) {
      compute(index, results_[0]);
      write(index, results_[0], progress, unconverged);
    }
    return unconverged;
  }

  std::uint64_t run_on(unsigned threads, Progress& progress) {
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < threads; ++i) workers.emplace_back([this] { work(); });
    std::uint64_t unconverged = 0;
    try {
      for (std::size_t index = 0; index < plan_.chunk_count(); ++index) {
        const std::size_t slot = index % results_.size();
        {
          std::unique_lock lock(mutex_);
          computed_changed_.wait(lock, [&] { return stopped_ || computed_[slot] == index + 1; });
          if (stopped_) break;
        }
        write(index, results_[slot], progress, unconverged);
        {
          std::lock_guard lock(mutex_);
          written_ = index + 1;
        }
        written_changed_.notify_all();
      }
    } catch (...) {
      stop();
      throw;
    }
    workers.clear();
    if (failure_) std::rethrow_exception(failure_);
    return unconverged;
  }

 private:
  void write(std::size_t index, const ChunkResult& result, Progress& progress, std::uint64_t& unconverged) {
    const Chunk chunk = plan_.chunk(index);
    writer_.write(chunk, result);
    unconverged += result.unconverged;
    progress.advance(chunk.point_count());
  }

  void work() {
    while (true) {
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex_);
        if (stopped_ || next_ == plan_.chunk_count()) return;
        index = next_++;
        written_changed_.wait(lock, [&] { return stopped_ || index < written_ + results_.size(); });
        if (stopped_) return;
      }
      const std::size_t slot = index % results_.size();
      try {
        compute(index, results_[slot]);
      } catch (...) {
        {
          std::lock_guard lock(mutex_);
          if (!failure_) failure_ = std::current_exception();
        }
        stop();
        return;
      }
      {
        std::lock_guard lock(mutex_);
        computed_[slot] = index + 1;
      }
      computed_changed_.notify_all();
    }
  }

  void stop() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    computed_changed_.notify_all();
    written_changed_.notify_all();
  }

  const ChunkPlan& plan_;
  const PointValues& values_;
  ResultWriter& writer_;
  std::vector<ChunkResult> results_;

  std::mutex mutex_;
  std::condition_variable computed_changed_;
  std::condition_variable written_changed_;
  std::vector<std::size_t> computed_;  // per slot: 1 + the index of the chunk it holds, 0 for none
  std::size_t next_ = 0;               // the next chunk a worker takes
  std::size_t written_ = 0;            // chunks written so far
  bool stopped_ = false;
  std::exception_ptr failure_;
};

}  // namespace

std::uint64_t run_chunks(const ChunkPlan& plan, const PointValues& values, ResultWriter& writer, unsigned threads,
                         Progress& progress) {
  if (threads <= 1) return ChunkPipeline(plan, values, writer, 1).run_here(progress);
  return ChunkPipeline(plan, values, writer, window_slots(plan, values, writer, threads)).run_on(threads, progress);
}

}  // namespace kerbonix::batch
