/*
 * Defines the single settings object that settings() returns by reference.
 */
#include "solution/program_settings.h"

namespace kerbonix {

ProgramSettings program_settings;

}  // namespace kerbonix
