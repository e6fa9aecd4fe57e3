// Work over the elements of arrays shared among threads: each thread takes contiguous
// blocks, every element is computed once and alone, so results never depend on the
// number of threads.
#pragma once

#include <cstddef>
#include <functional>

namespace kerbonix::library {

// The threads a call runs on: 0 means every core.
unsigned thread_count(unsigned requested);

// Calls work(begin, end) over blocks of at least `smallest_block` elements (the last
// aside) that cover [0, n), on up to `threads` threads (the caller's among them).
// Rethrows the first exception of a block, after all have ended.
void for_each_block(std::size_t n, unsigned threads, const std::function<void(std::size_t, std::size_t)>& work,
                    std::size_t smallest_block = 64);

}  // namespace kerbonix::library
