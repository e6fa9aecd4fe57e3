// What a command line comes to besides the options of a run: a request for the text of
// --help or --version, or a usage error.
#pragma once

#include <string>

namespace kerbonix::cli {

// What --help or --version prints, without anything else being checked.
struct InformationRequest {
  std::string text;
};

// A command line that cannot run: one line, for standard error after the program's name.
struct UsageError {
  std::string message;
};

}  // namespace kerbonix::cli
