/*
 * Each call looks the unit up afresh and works on its line reader; restoring a position counts as
 * a BACKSPACE statement, asking for one as INQUIRE.
 */
#include "textio/file_position.h"

#include "textio/records.h"
#include "textio/unit_table.h"

namespace kerbonix {

namespace {
LineReader& reader_of(int number, Statement statement) { return input_reader(unit(number, statement)); }
}  // namespace

void backspace_line(int number) { reader_of(number, Statement::backspace).step_back(); }

std::uint64_t read_position(int number) { return reader_of(number, Statement::inquire).position(); }

void restore_position(int number, std::uint64_t position) { reader_of(number, Statement::backspace).seek(position); }

}  // namespace kerbonix
