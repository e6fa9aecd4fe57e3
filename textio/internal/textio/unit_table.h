// The table of units by number: the console (unit -1) and the open file units. It only
// registers units; the file statements open, write and close them.
#pragma once

#include <memory>

#include "textio/io_failure.h"
#include "textio/text_unit.h"

namespace kerbonix {

// The open unit of that number. A statement on a unit that is not open is refused with
// a failure of that statement.
TextUnit& unit(int number, Statement statement);

// The open unit of that number, or null.
TextUnit* find_unit(int number);

// Registers a newly opened file unit under its number.
void add_file_unit(std::unique_ptr<TextUnit> file);

// Forgets a file unit; its descriptor is the caller's to close.
void remove_file_unit(const TextUnit& file);

// The number of the earliest opened file unit still open, or false when none is.
bool first_file_unit(int& number);

// Replaces the console unit by one on these descriptors.
void replace_console(int input_fd, int output_fd);

}  // namespace kerbonix
