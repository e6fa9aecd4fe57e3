// Tables with one row per enumerator, indexed by it: checked at compile time.
#pragma once

#include <cstddef>

namespace kerbonix {

// True when row i of the table is the row of enumerator i.
template <class Row, std::size_t size, class Key>
constexpr bool rows_in_enumeration_order(const Row (&rows)[size], Key Row::*key) {
  for (std::size_t i = 0; i < size; ++i) {
    if (static_cast<std::size_t>(rows[i].*key) != i) return false;
  }
  return true;
}

}  // namespace kerbonix
