// A tool's command line in two steps: CLI11 stores the options given, then the tool
// checks what they mean together.
#pragma once

#include <string_view>
#include <utility>
#include <variant>

#include "cli/command_line_outcome.h"
#include "cli/parse_arguments.h"

namespace kerbonix::cli {

// The parse of `given` carried on by `check` (Given to ParsedCommandLine); a usage
// error of the check ends, as those of the parse do, by pointing to PROGRAM --help.
template <class ParsedCommandLine, class Given, class Check>
ParsedCommandLine checked_command_line(std::variant<Given, InformationRequest, UsageError> given, const Check& check,
                                       std::string_view program) {
  if (auto* information = std::get_if<InformationRequest>(&given)) return std::move(*information);
  if (auto* error = std::get_if<UsageError>(&given)) return std::move(*error);
  ParsedCommandLine parsed = check(std::get<Given>(given));
  if (auto* error = std::get_if<UsageError>(&parsed)) error->message = see_help(program, error->message);
  return parsed;
}

}  // namespace kerbonix::cli
