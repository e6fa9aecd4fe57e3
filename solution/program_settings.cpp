#include "solution/program_settings.h"

namespace kerbonix {

ProgramSettings& settings() {
  static ProgramSettings instance;
  return instance;
}

}  // namespace kerbonix
