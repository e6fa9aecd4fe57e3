// The two paths are positional and required, "--" ends the options so that a path may
// begin with "-"; each is refused when empty.
#include "coefficients/command_line.h"

#include <string_view>

#include "cli/checked_command_line.h"
#include "cli/parse_arguments.h"

namespace kerbonix::coefficients {
namespace {

// Turns the arguments into conversion options, a request for information or a usage error.
// given_paths lets CLI11 fill two strings, checked_paths refuses empty ones and makes the options,
// and parse_command_line hands both steps to the shared cli::checked_command_line. Neither step
// looks at whether the paths exist.
constexpr std::string_view program = "Kerbonix-coefficients";

constexpr const char* description =
    "Kerbonix-coefficients: converts the Berger and Loutre (1991) series from the file in\n"
    "which its authors distribute them into the project's coefficient files: writes\n"
    "obliquity.csv, eccentricity.csv, precession.csv and constants.csv into DIRECTORY,\n"
    "replacing those that are there.\n"
    "  Kerbonix-coefficients BER90.IN DIRECTORY\n";

struct GivenPaths {
  std::string source;
  std::string output_directory;
};

std::variant<GivenPaths, InformationRequest, UsageError> given_paths(const std::vector<std::string>& arguments) {
  GivenPaths given;
  // The app keeps references to the members of given that add_option receives, so given is
  // declared first and must live until parsing is over.
  CLI::App app(description, std::string(program));
  app.get_formatter()->column_width(24);
  app.footer("Exit status: 0 done, 1 a file that cannot be read or written, 2 a command line that cannot run.");
  app.set_version_flag("--version", std::string(program) + " " + KERBONIX_VERSION, "Show the version and exit");
  // CLI11 fills positionals in the order they are added, so swapping these two calls would swap
  // source and directory.
  app.add_option("BER90.IN", given.source, "The series in its authors' layout")->required()->type_name("");
  app.add_option("DIRECTORY", given.output_directory, "The existing directory that the files are written into")
      ->required()
      ->type_name("");
  const cli::ParseOutcome outcome = cli::parse_arguments(app, arguments);
  // Both of these outcomes return before given is used, since its strings need not be filled then.
  if (const auto* information = std::get_if<InformationRequest>(&outcome)) return *information;
  if (const auto* error = std::get_if<UsageError>(&outcome)) return *error;
  return given;
}

// required() only asks that an argument is present, and "" satisfies it, so emptiness is tested
// here. With both empty, the source is the one reported.
ParsedCommandLine checked_paths(const GivenPaths& given) {
  if (given.source.empty()) return UsageError{"an empty name of the series file"};
  if (given.output_directory.empty()) return UsageError{"an empty name of the directory"};
  return ConversionOptions{given.source, given.output_directory};
}

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments) {
  return cli::checked_command_line<ParsedCommandLine>(given_paths(arguments), checked_paths, program);
}

}  // namespace kerbonix::coefficients
