// Messages of the script programs hold names and values as the user gave them; written
// through one_line, a message is always one line of UTF-8, whatever bytes they hold.
#pragma once

#include <string>
#include <string_view>

namespace kerbonix::cli {

// The text with each control byte written as an escape (\n, \r, \t, else \xNN), and
// each byte that is not part of a well-formed UTF-8 character as \xNN.
std::string one_line(std::string_view text);

// "PROGRAM: MESSAGE" and a newline, the message through one_line: how a script program
// writes each of its messages.
std::string program_message(std::string_view program, std::string_view message);

}  // namespace kerbonix::cli
