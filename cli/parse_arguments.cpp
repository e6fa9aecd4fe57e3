// CLI11 reports its errors as exceptions, some of them over several lines; they are
// turned into values here, each on one line.
#include "cli/parse_arguments.h"

#include <algorithm>

namespace kerbonix::cli {

ParseOutcome parse_arguments(CLI::App& app, const std::vector<std::string>& arguments) {
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return InformationRequest{app.help()};
  } catch (const CLI::CallForAllHelp&) {
    return InformationRequest{app.help()};
  } catch (const CLI::CallForVersion& version) {
    return InformationRequest{std::string(version.what()) + "\n"};
  } catch (const CLI::ParseError& error) {
    std::string message = error.what();
    std::replace(message.begin(), message.end(), '\n', ' ');
    return UsageError{see_help(app.get_name(), message)};
  }
  return Parsed{};
}

std::string see_help(std::string_view program, std::string_view message) {
  return std::string(message) + "; see " + std::string(program) + " --help";
}

}  // namespace kerbonix::cli
