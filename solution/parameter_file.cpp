/*
 * Reads the group NAMSTD into a fresh ParameterValues, through a table that ties each key to the
 * storage of its field, and turns the four file name fields into strings for the table lookups.
 */
#include "solution/parameter_file.h"

#include "textio/group_reader.h"
#include "textio/file_statements.h"

namespace kerbonix {

ParameterValues read_parameter_file(std::string_view path) {
  ParameterValues p;
  const GroupVariable variables[] = {
      {"nomascpos", GroupVariable::Kind::text, p.nomascpos.span()},
      {"nomascneg", GroupVariable::Kind::text, p.nomascneg.span()},
      {"nomprecpos", GroupVariable::Kind::text, p.nomprecpos.span()},
      {"nomprecneg", GroupVariable::Kind::text, p.nomprecneg.span()},
      {"pas", GroupVariable::Kind::real, {}, &p.pas},
      {"datedebut", GroupVariable::Kind::real, {}, &p.datedebut},
      {"datefin", GroupVariable::Kind::real, {}, &p.datefin},
      {"so", GroupVariable::Kind::real, {}, &p.so},
  };
  open_unit(parameter_file_unit, path, OpenStatus::old);
  read_group(parameter_file_unit, {"NAMSTD", variables});
  close_unit(parameter_file_unit);
  return p;
}

// The order follows the members of TableNames, negative half first, not that of ParameterValues;
// all four are strings, so a swap would still compile.
TableNames table_names_of(const ParameterValues& parameters) {
  return {std::string(parameters.nomascneg.view()), std::string(parameters.nomprecneg.view()),
          std::string(parameters.nomascpos.view()), std::string(parameters.nomprecpos.view())};
}

}  // namespace kerbonix
