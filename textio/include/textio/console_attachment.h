// Which descriptors the console (unit -1) reads and writes.
#pragma once

namespace kerbonix {

// Connects the console to other descriptors (tests); the defaults are 0 and 1.
void attach_console(int input_fd, int output_fd);

}  // namespace kerbonix
