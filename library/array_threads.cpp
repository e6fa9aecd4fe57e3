/*
 * Splits [0, n) into blocks that the calling thread and its helpers claim from one shared atomic
 * counter until it passes n. The first exception is kept under a lock and rethrown once the
 * helpers have joined.
 */
#include "library/array_threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace kerbonix::library {

namespace {

// Blocks small enough to share the work evenly.
constexpr std::size_t blocks_per_thread = 8;

}  // namespace

unsigned thread_count(unsigned requested) {
  // Asked once: the count takes a read of the system's files, longer than a small call.
  static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return requested != 0 ? requested : cores;
}

void for_each_block(std::size_t n, unsigned threads, const std::function<void(std::size_t, std::size_t)>& work,
                    std::size_t smallest_block) {
  const std::size_t workers = std::min<std::size_t>(thread_count(threads), (n + smallest_block - 1) / smallest_block);
  if (workers <= 1) {
    if (n > 0) work(0, n);
    return;
  }
  // With n = 1000, four threads and smallest_block 64, the even share is 1000 / 32 rounded up, 32,
  // so 64 wins: 16 blocks, the last of 40 elements.
  const std::size_t block =
      std::max(smallest_block, (n + workers * blocks_per_thread - 1) / (workers * blocks_per_thread));
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failure_lock;
  const auto take_blocks = [&] {
    while (true) {
      const std::size_t begin = next.fetch_add(block);
      if (begin >= n) return;
      try {
        work(begin, std::min(n, begin + block));
      } catch (...) {
        const std::lock_guard lock(failure_lock);
        if (!failure) failure = std::current_exception();
        // Moves the counter to the end so that no further block is claimed; blocks already running
        // still finish.
        next.store(n);
      }
    }
  };
  std::vector<std::jthread> other_threads;
  other_threads.reserve(workers - 1);
  for (std::size_t i = 1; i < workers; ++i) other_threads.emplace_back(take_blocks);
  take_blocks();
  // Destroying each jthread joins it, so failure can then be read without the lock.
  other_threads.clear();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace kerbonix::library
