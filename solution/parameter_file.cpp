#include "solution/parameter_file.h"

#include "solution/program_settings.h"
#include "textio/group_reader.h"
#include "textio/unit_table.h"

namespace kerbonix {

void read_parameter_file() {
  ProgramSettings& s = settings();
  const GroupVariable variables[] = {
      {"nomascpos", GroupVariable::Kind::text, s.nomascpos.span()},
      {"nomascneg", GroupVariable::Kind::text, s.nomascneg.span()},
      {"nomprecpos", GroupVariable::Kind::text, s.nomprecpos.span()},
      {"nomprecneg", GroupVariable::Kind::text, s.nomprecneg.span()},
      {"pas", GroupVariable::Kind::real, {}, &s.pas},
      {"datedebut", GroupVariable::Kind::real, {}, &s.datedebut},
      {"datefin", GroupVariable::Kind::real, {}, &s.datefin},
      {"so", GroupVariable::Kind::real, {}, &s.so},
  };
  open_unit(parameter_file_unit, parameter_file_name, OpenStatus::old);
  read_group(parameter_file_unit, {"NAMSTD", variables});
  close_unit(parameter_file_unit);
}

}  // namespace kerbonix
