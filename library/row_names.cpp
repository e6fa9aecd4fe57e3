/*
 * Turns quantity rows into text keys and finds rows by text, where a key match wins over
 * quantity_named.
 */
#include "library/row_names.h"

namespace kerbonix::library {

namespace {

#define KERBONIX_QUANTITY_KEY(name) #name,
// Indexed by the numeric value of a row's quantity, so the macro list must keep the enumerators'
// order.
constexpr std::string_view row_keys[] = {KERBONIX_QUANTITIES(KERBONIX_QUANTITY_KEY)};
#undef KERBONIX_QUANTITY_KEY

}  // namespace

std::string_view row_key(const QuantityRow& row) { return row_keys[static_cast<std::size_t>(row.quantity)]; }

const QuantityRow* row_called(std::string_view name) {
  for (const QuantityRow& row : all_quantity_rows()) {
    if (row_key(row) == name) return &row;
  }
  return quantity_named(name);
}

}  // namespace kerbonix::library
