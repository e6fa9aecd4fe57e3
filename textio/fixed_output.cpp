/*
 * Builds one record from fixed-width fields in the unit's reused buffer and emits it. Fields start
 * blank, and only those of the fixed kind consume a value; once values run out, the rest stay
 * blank.
 */
#include "textio/fixed_output.h"

#include "textio/number_format.h"
#include "textio/records.h"
#include "textio/unit_table.h"

namespace kerbonix {

void write_fixed(int number, std::initializer_list<FieldFormat> layout, std::initializer_list<double> values) {
  TextUnit& u = unit(number, Statement::write);
  std::string& record = u.record;
  record.clear();
  const double* value = values.begin();
  for (const FieldFormat& field : layout) {
    std::size_t at = record.size();
    record.append(static_cast<std::size_t>(field.width), ' ');
    if (field.kind == FieldFormat::Kind::fixed && value != values.end()) {
      format_fixed(*value++, field.width, field.decimals, record.data() + at);
    }
  }
  emit_record(u, Statement::write);
}

}  // namespace kerbonix
