#include "driver/start_up.h"

#include <cfenv>
#include <cmath>
#include <cstdint>

#include "solution/parameter_file.h"
#include "solution/program_settings.h"
#include "solution/table_set.h"
#include "textio/list_input.h"
#include "textio/unit_table.h"

namespace kerbonix {

std::int32_t count_dates(double datedebut, double datefin, double pas) {
  const double count = std::fabs(datefin - datedebut) / std::fabs(pas) + 1.0;
  // Truncation toward zero; NaN, infinities and values outside the range give the lowest integer.
  if (!(count > -2147483649.0 && count < 2147483648.0)) return INT32_MIN;
  return static_cast<std::int32_t>(count);
}

void start_up() {
  std::fesetround(FE_TONEAREST);
  std::feclearexcept(FE_ALL_EXCEPT);

  read_parameter_file();

  ProgramSettings& s = settings();
  double first_number = 0.0;
  open_unit(negative_elements_unit, s.nomascneg.view(), OpenStatus::old);
  read_list(negative_elements_unit, {first_number});
  close_unit(negative_elements_unit);

  s.datedebut = s.datedebut * 1000000.0;
  s.datefin = s.datefin * 1000000.0;
  s.date_count = count_dates(s.datedebut, s.datefin, s.pas);
}

}  // namespace kerbonix
