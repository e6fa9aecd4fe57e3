// The command line of the menu programs: --help and --version are answered at once;
// any other argument is ignored, and the menu starts as it does without arguments.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "output_format/output_files.h"

namespace kerbonix {

// The text that answers the arguments (those after the program's name), or nothing
// when the menu is to start. --help wins over --version wherever either stands.
std::optional<std::string> command_line_answer(OutputLayout layout, std::span<const std::string_view> arguments);

}  // namespace kerbonix
