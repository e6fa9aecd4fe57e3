// Records on a unit: reading the next input record (LF ends it, CR is dropped, TAB
// goes to the next multiple of 8) and writing a finished output record with CR LF.
#pragma once

#include "textio/io_failure.h"
#include "textio/text_unit.h"

namespace kerbonix {

// Makes the unit's input reader for its first read.
LineReader& make_input_reader(TextUnit& unit);

// The unit's input reader, made on its first use.
inline LineReader& input_reader(TextUnit& unit) { return unit.reader ? *unit.reader : make_input_reader(unit); }

// Makes the next input record the unit's current line; false at the end of input.
bool next_record(TextUnit& unit);

// Ends the record that unit.record holds: CR LF, then straight to the console or
// into the file's pending output. A refused write is reported for `statement`.
void emit_record(TextUnit& unit, Statement statement);

// Writes the file's pending output. A refused write leaves the file cut after its
// last complete record and is reported for `statement`.
void flush_pending(TextUnit& unit, Statement statement);

// Writes bytes to the console unit as they are, without a record end.
void write_console_text(TextUnit& console, std::string_view text);

}  // namespace kerbonix
