/*
 * Builds one record from the items in the unit's own record buffer, then has emit_record end and
 * write it.
 */
#include "textio/list_output.h"

#include "textio/number_format.h"
#include "textio/records.h"
#include "textio/unit_table.h"

namespace kerbonix {

void write_list(int number, std::initializer_list<ListItem> items) {
  TextUnit& u = unit(number, Statement::write);
  std::string& record = u.record;
  // Drops what an earlier statement left; an empty list still writes one blank.
  record.assign(1, ' ');
  bool after_number = false;
  char digits[max_list_item_length];
  for (const ListItem& item : items) {
    switch (item.kind()) {
      case ListItem::Kind::text:
        // Numbers bring their own leading blank, texts do not: 5 then "a" gives "   5 a", while
        // adjacent texts join directly.
        if (after_number) record.push_back(' ');
        record.append(item.text());
        after_number = false;
        break;
      case ListItem::Kind::integer:
        record.append(digits, format_list_integer(item.integer(), digits));
        after_number = true;
        break;
      case ListItem::Kind::real:
        record.append(digits, format_list_real(item.real(), digits));
        after_number = true;
        break;
    }
  }
  emit_record(u, Statement::write);
}

}  // namespace kerbonix
