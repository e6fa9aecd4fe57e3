/*
 * Puts the console on the caller's descriptors by delegating to replace_console.
 */
#include "textio/console_attachment.h"

#include "textio/unit_table.h"

namespace kerbonix {

void attach_console(int input_fd, int output_fd) { replace_console(input_fd, output_fd); }

}  // namespace kerbonix
