// Reads of numeric table lines: list-directed reads of real targets with an end-of-file
// branch, done in place for plain lines (digits, signs, points, E exponents, blanks and
// single commas) and parsed once however often the reads come back to a line; any other
// line goes to read_list, so values, failures and positions are always those of read_list.
#pragma once

#include <initializer_list>

namespace kerbonix {

// Reads like read_list(unit, {as many reals as targets}, AtEnd::branch). A null target
// is read and checked like the others but takes no value. False at the end of the file.
bool read_reals(int unit, std::initializer_list<double*> targets);

// Where a second read of a line leaves the read position: after the line, as any read
// does, or back at its start, as one more backspace_line would.
enum class AfterReread { stay, step_back };

// Reads the line that the last read on the unit took again, as backspace_line and then
// read_reals would (and backspace_line once more with AfterReread::step_back); a plain
// line that the read position has not left since is not read again.
bool reread_reals(int unit, std::initializer_list<double*> targets, AfterReread after = AfterReread::stay);

}  // namespace kerbonix
