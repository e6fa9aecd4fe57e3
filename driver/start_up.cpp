/*
 * Fixes the floating-point rounding mode and clears old exception flags before any parameter is
 * read, then builds the state from the parameters.
 */
#include "driver/start_up.h"

#include <cfenv>

#include "solution/parameter_file.h"
#include "textio/list_input.h"
#include "textio/file_statements.h"

namespace kerbonix {

ProgramState start_up(OutputLayout layout) {
  std::fesetround(FE_TONEAREST);
  std::feclearexcept(FE_ALL_EXCEPT);

  const ParameterValues parameters = read_parameter_file();
  ProgramState state{time_grid_of(parameters), table_names_of(parameters), parameters.so, layout};

  // The number is discarded: a failed open or read throws here, before a state is returned.
  double first_number = 0.0;
  open_unit(negative_elements_unit, state.tables.negative_elements, OpenStatus::old);
  read_list(negative_elements_unit, {first_number});
  close_unit(negative_elements_unit);
  return state;
}

}  // namespace kerbonix
