// The converter's command line: the file of the series in its authors' layout and the
// directory that the coefficient files are written into.
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line_outcome.h"

namespace kerbonix::coefficients {

struct ConversionOptions {
  std::filesystem::path source;
  std::filesystem::path output_directory;
};

using cli::InformationRequest;
using cli::UsageError;

// What --help or --version prints; a command line that cannot run, in one line that
// ends by pointing to --help.
using ParsedCommandLine = std::variant<ConversionOptions, InformationRequest, UsageError>;

// The arguments after the program name.
ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments);

}  // namespace kerbonix::coefficients
