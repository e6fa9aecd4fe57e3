// The command-line conventions of the script programs over CLI11: --help and --version
// answered on standard output, and every other failure of the parse one line that
// ends by pointing to --help.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line_outcome.h"

namespace kerbonix::cli {

// A command line that parsed: its options are in the app's variables.
struct Parsed {};

using ParseOutcome = std::variant<Parsed, InformationRequest, UsageError>;

// Parses the arguments after the program's name. A repeated option is refused (the
// policy CLI11 gives options of one value).
ParseOutcome parse_arguments(CLI::App& app, const std::vector<std::string>& arguments);

// "MESSAGE; see PROGRAM --help": the end of every usage error.
std::string see_help(std::string_view program, std::string_view message);

}  // namespace kerbonix::cli
