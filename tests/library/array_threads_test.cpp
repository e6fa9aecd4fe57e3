/*
 * Checks that for_each_block covers each index exactly once in blocks that are never empty, and
 * that a block's exception reaches the caller after the running blocks have ended.
 */
#include "library/array_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace kerbonix::library {
namespace {

TEST(ArrayThreads, EveryElementOnceForAnyCountOfThreads) {
  for (std::size_t n : {0u, 1u, 63u, 64u, 129u, 10'007u}) {
    for (unsigned threads : {1u, 2u, 7u, 0u}) {
      // Atomic, since blocks may run at the same time. For n = 0 the body must not be called at
      // all: even an empty block fails begin < end.
      std::vector<std::atomic<int>> visits(n);
      for_each_block(n, threads, [&](std::size_t begin, std::size_t end) {
        ASSERT_LT(begin, end);
        for (std::size_t i = begin; i < end; ++i) ++visits[i];
      });
      for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(visits[i], 1) << "n " << n << ", threads " << threads;
    }
  }
}

TEST(ArrayThreads, AFailingBlockIsRethrownAfterTheOthersEnd) {
  for (unsigned threads : {1u, 4u}) {
    std::atomic<int> active{0};
    // The destructor also runs while the exception unwinds the block, so a count of 0 afterwards
    // means that no block is still at work.
    struct Running {
      std::atomic<int>& count;
      ~Running() { --count; }
    };
    EXPECT_THROW(for_each_block(100'000, threads,
                                [&](std::size_t, std::size_t end) {
                                  ++active;
                                  const Running running{active};
                                  if (end > 50'000) throw std::runtime_error("block");
                                }),
                 std::runtime_error);
    EXPECT_EQ(active, 0);
  }
}

}  // namespace
}  // namespace kerbonix::library
