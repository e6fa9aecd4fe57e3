// The bare layout of Kerbonix-bare: no header, the value alone on each line.
#include "driver/output_layout.h"

#include "textio/fixed_output.h"

namespace kerbonix {

void write_headers(int, const RunRequest&) {}

void write_result_line(int unit, double, double value) { write_fixed(unit, {F(20, 2)}, {value}); }

}  // namespace kerbonix
