// The file statements of the text layer: opening and closing numbered units, and the
// closing of them all when the program ends.
#pragma once

#include <string_view>

namespace kerbonix {

enum class OpenStatus { none, old };

// Connects a file. "old": the file must exist and is only read. None: an existing
// file is written from its start and loses its old content with the first record
// written; a missing file is created. Failures end the program through the report.
void open_unit(int number, std::string_view name, OpenStatus status);

// Writes pending output, releases the unit; closing a unit that is not open does nothing.
void close_unit(int number);

// Closes every file unit, writing pending output; failures are ignored (the error report uses this).
void close_all_units_quietly();

// The console is always open; a file unit from its opening to its closing.
bool unit_is_open(int number);

}  // namespace kerbonix
