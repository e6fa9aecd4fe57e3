// The table of open units by number: the console (unit -1) and the file units,
// with opening, closing and the orderly end of the program.
#pragma once

#include <string_view>

#include "textio/text_unit.h"

namespace kerbonix {

enum class OpenStatus { none, old };

// The unit of that number; a statement on a unit that is not open is a program fault.
TextUnit& unit(int number);
bool unit_is_open(int number);

// Connects a file. "old": the file must exist and is only read. None: an existing
// file is written from its start and loses its old content with the first record
// written; a missing file is created. Failures end the program through the report.
void open_unit(int number, std::string_view name, OpenStatus status);

// Writes pending output, releases the unit; closing a unit that is not open does nothing.
void close_unit(int number);

// Closes every file unit, writing pending output; failures are ignored (the error report uses this).
void close_all_units_quietly();

// Thrown by stop_program and caught by main, which returns the status.
struct ProgramStop {
  int status;
};

// Closes every file unit and ends the program with status 0.
[[noreturn]] void stop_program();

}  // namespace kerbonix
