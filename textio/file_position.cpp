#include "textio/file_position.h"

#include "textio/records.h"
#include "textio/unit_table.h"

namespace kerbonix {

namespace {
LineReader& reader_of(int number) { return input_reader(unit(number)); }
}  // namespace

void backspace_line(int number) { reader_of(number).step_back(); }

std::uint64_t read_position(int number) { return reader_of(number).position(); }

void restore_position(int number, std::uint64_t position) { reader_of(number).seek(position); }

}  // namespace kerbonix
