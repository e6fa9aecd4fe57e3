// Chunk c is computed into slot c % slots; a thread takes it only once chunk c - slots
// has been written, so no slot is overwritten before it is written out. The slots are
// the window of chunks computed ahead of the writing: wide enough for the threads to
// pass a costly chunk, within a memory budget. Every thread computes; the one that
// completes the chunk next in order takes the turn to write, and writes every chunk
// that is ready from there on, so one thread at a time writes and always in order.
#include "batch/parallel_run.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <latch>
#include <mutex>
#include <system_error>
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

// Between 2 chunks per thread and the quantity's depth, as many as the budget holds.
std::size_t window_slots(const ChunkPlan& plan, const PointValues& values, const ResultWriter& writer,
                         unsigned threads) {
  if (threads <= 1) return 1;
  ChunkResult probe;
  writer.reserve(probe, max_points(plan), values.field_count());
  const std::size_t slot_bytes = std::max<std::size_t>(probe.values.size() * sizeof(double) + probe.text.size(), 1);
  return std::clamp<std::size_t>(window_bytes / slot_bytes, 2 * std::size_t{threads},
                                 chunks_ahead_per_thread(values.cost()) * threads);
}

class ChunkPipeline {
 public:
  ChunkPipeline(const ChunkPlan& plan, const PointValues& values, ResultWriter& writer, std::size_t slots,
                Progress& progress)
      : plan_(plan),
        values_(values),
        writer_(writer),
        progress_(progress),
        results_(slots),
        slot_freed_(slots),
        computed_(slots, 0) {}

  ValueNotes run(unsigned threads) {
    {
      // The threads start computing once all are made: a thread that computes while the
      // next is made holds up the making (the two contend for the process's memory map),
      // which took 0.35 ms a thread instead of 0.03.
      // Where the system makes no more threads, the run goes on with those it has (the
      // bytes are the same) instead of leaving them waiting.
      std::latch all_made(1);
      std::vector<std::jthread> other_threads;
      other_threads.reserve(threads - 1);
      try {
        for (unsigned i = 1; i < threads; ++i) {
          other_threads.emplace_back([this, &all_made] {
            all_made.wait();
            work();
          });
        }
      } catch (const std::system_error&) {
      }
      all_made.count_down();
      work();
    }
    if (failure_) std::rethrow_exception(failure_);
    return notes_;
  }

 private:
  void work() {
    const std::size_t slots = results_.size();
    while (true) {
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex_);
        if (stopped_ || next_ == plan_.chunk_count()) return;
        index = next_++;
        slot_freed_[index % slots].wait(lock, [&] { return stopped_ || index < written_ + slots; });
        if (stopped_) return;
      }
      ChunkResult& result = results_[index % slots];
      if (!attempt([&] { compute(index, result); })) return;
      std::unique_lock lock(mutex_);
      computed_[index % slots] = index + 1;
      if (writing_) continue;  // the thread that has the turn writes this chunk when its turn comes
      writing_ = true;
      while (!stopped_ && written_ < plan_.chunk_count() && computed_[written_ % slots] == written_ + 1) {
        const std::size_t next = written_;
        lock.unlock();
        const bool written = attempt([&] { write(next, results_[next % slots]); });
        lock.lock();
        if (!written) break;
        ++written_;
        slot_freed_[next % slots].notify_all();  // chunk next + slots may now be computed
      }
      writing_ = false;
    }
  }

  void compute(std::size_t index, ChunkResult& result) const {
    // A slot's buffers are made by the first worker that fills it, not all of them by
    // the thread that starts the run (a window of small chunks holds hundreds).
    if (result.values.size() == 0) writer_.reserve(result, max_points(plan_), values_.field_count());
    const Chunk chunk = plan_.chunk(index);
    result.notes = values_.compute(chunk, result.values.data());
    writer_.prepare(chunk, result);
  }

  void write(std::size_t index, const ChunkResult& result) {
    const Chunk chunk = plan_.chunk(index);
    writer_.write(chunk, result);
    notes_.add(result.notes);
    progress_.advance(chunk.point_count());
  }

  // Runs the step; on a failure keeps the first one and stops every thread.
  template <class Step>
  bool attempt(Step&& step) {
    try {
      step();
      return true;
    } catch (...) {
      {
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
        stopped_ = true;
      }
      for (std::condition_variable& slot : slot_freed_) slot.notify_all();
      return false;
    }
  }

  const ChunkPlan& plan_;
  const PointValues& values_;
  ResultWriter& writer_;
  Progress& progress_;
  std::vector<ChunkResult> results_;
  ValueNotes notes_;  // of the chunks written

  std::mutex mutex_;
  // Per slot: a thread that took a chunk waits on its slot until the chunk before it there
  // is written, so each chunk written wakes the one thread it lets go on.
  std::vector<std::condition_variable> slot_freed_;
  std::vector<std::size_t> computed_;  // per slot: 1 + the index of the chunk it holds, 0 for none
  std::size_t next_ = 0;               // the next chunk to take
  std::size_t written_ = 0;            // chunks written so far
  bool writing_ = false;               // a thread has the turn to write
  bool stopped_ = false;
  std::exception_ptr failure_;
};

}  // namespace

ValueNotes run_chunks(const ChunkPlan& plan, const PointValues& values, ResultWriter& writer, unsigned threads,
                      Progress& progress) {
  threads = std::max(threads, 1u);
  return ChunkPipeline(plan, values, writer, window_slots(plan, values, writer, threads), progress).run(threads);
}

}  // namespace kerbonix::batch
