// The memory of a statement: an allocation that fails while a statement runs is that
// statement's failure, "Buffer allocation failed" for its kind and its unit.
#pragma once

#include <new>
#include <utility>

#include "textio/io_failure.h"

namespace kerbonix {

template <typename Work>
decltype(auto) with_memory_of(Statement statement, int unit, Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const std::bad_alloc&) {
    fail_in_library(library_message::buffer_allocation_failed, statement, unit);
  }
}

}  // namespace kerbonix
