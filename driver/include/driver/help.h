// The two help pages of menu choice 5.
#pragma once

namespace kerbonix {

void show_help();

}  // namespace kerbonix
