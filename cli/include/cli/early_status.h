// How a tool ends when its command line asks for --help or --version, or cannot run.
#pragma once

#include <optional>
#include <variant>

#include "cli/command_line_outcome.h"
#include "cli/standard_output.h"

namespace kerbonix::cli {

// The text of --help or --version written (status 0, or failure_status once report has
// said why it could not be); none for any other command line. `report` takes a message
// for standard error.
template <class ParsedCommandLine, class Report>
std::optional<int> information_status(const ParsedCommandLine& parsed, const Report& report, int failure_status) {
  const auto* information = std::get_if<InformationRequest>(&parsed);
  if (!information) return std::nullopt;
  if (const auto failure = write_standard_output(information->text)) {
    report(*failure);
    return failure_status;
  }
  return 0;
}

// As information_status, and the usage error reported (usage_status); none for a
// command line that runs.
template <class ParsedCommandLine, class Report>
std::optional<int> early_status(const ParsedCommandLine& parsed, const Report& report, int failure_status,
                                int usage_status) {
  if (const auto status = information_status(parsed, report, failure_status)) return status;
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    report(error->message);
    return usage_status;
  }
  return std::nullopt;
}

}  // namespace kerbonix::cli
