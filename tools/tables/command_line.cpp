// The options are parsed by CLI11, each taken at most once; --import chooses the
// import; without it the series are evaluated, and each mode refuses the options of
// the other (--out, --span-from, --span-to, --solar-constant and --force serve both).
// Numbers are read by the decimal reader of every command line.
#include "tables/command_line.h"

#include <map>
#include <stdexcept>
#include <string_view>

#include "cli/checked_command_line.h"
#include "cli/parse_arguments.h"
#include "decimal/decimal_text.h"

namespace kerbonix::tables {
namespace {

// Turns the program's arguments into generator options, import options, a request for information
// or a usage error. given_options lets CLI11 parse them and reduces the outcome to a map of the
// options present. checked_options picks the mode from that map, refuses options of the other
// mode, and passes the map to import_options or generator_options, which convert the values and
// check their ranges. Errors travel as returned UsageError values, and the first one found ends
// the work. The table option_rules drives both the CLI11 setup and the mode check.
constexpr std::string_view program = "Kerbonix-tables";

// Larger tables would be hundreds of megabytes; no run needs them.
constexpr double max_dates_per_half = 1'000'000.0;

// The mode an option belongs to; either marks the options that both modes accept.
enum class Mode { either, generate, import };

// One option as CLI11 is told about it, plus its mode. value_name and mode have different readers:
// the first appears in the help, the second is used by checked_options.
struct OptionRule {
  std::string_view name;
  bool takes_value;
  Mode mode;
  std::string_view value_name;
  std::string_view help;
};

// A new option needs its row here and a read in generator_options or import_options. The names
// must match the literals used for lookups there, as these are compared as text.
constexpr OptionRule option_rules[] = {
    {"--out", true, Mode::either, "DIR", "The existing directory that the tables are written into"},
    {"--solution", true, Mode::generate, "NAME", "A bundled series by its name (see above)"},
    {"--coefficients", true, Mode::generate, "DIR",
     "The directory of the CSV files of the series coefficients (with --solution, of that series)"},
    {"--span", true, Mode::generate, "KYR", "Dates from -KYR to 0 and from 0 to +KYR thousand years (default 1000)"},
    {"--step", true, Mode::generate, "KYR", "Spacing of the dates in thousand years, greater than 0 (default 1)"},
    {"--import", true, Mode::import, "FILE", "The text file of the columns of another solution"},
    {"--columns", true, Mode::import, "COLUMNS", "Which column holds what, in which unit (see below)"},
    {"--span-from", true, Mode::either, "KYR",
     "The dates from KYR on, thousand years after 1950 (series: at or before 0, default -1000)"},
    {"--span-to", true, Mode::either, "KYR",
     "The dates up to KYR, thousand years after 1950 (series: at or after 0, default 1000)"},
    {"--solar-constant", true, Mode::either, "W", "The solar constant of Kerbonix.par, W/m2 (default 1365)"},
    {"--force", false, Mode::either, "",
     "Replace a Kerbonix.par or table already there; without it the run is refused"},
};

// Built at run time because the list of bundled names comes from a function call.
std::string description() {
  return "Kerbonix-tables: writes elements-neg.dat, precession-neg.dat, elements-pos.dat,\n"
         "precession-pos.dat and a Kerbonix.par that names them into the existing directory\n"
         "given by --out.\n"
         "  Kerbonix-tables --solution NAME | --coefficients DIR --out DIR [--span KYR]\n"
         "                  [--span-from KYR] [--span-to KYR] [--step KYR] [--solar-constant W]\n"
         "                  [--force]\n"
         "      from a bundled series (NAME " +
         bundled_solution_names() +
         ") or from the series\n"
         "      coefficients in the CSV files of the --coefficients directory;\n"
         "  Kerbonix-tables --import FILE --columns COLUMNS --out DIR [--span-from KYR] [--span-to KYR]\n"
         "                  [--solar-constant W] [--force]\n"
         "      from the columns of a text FILE of another solution: the fields separated by\n"
         "      blanks, commas or semicolons, or by tabs when the header row is; lines starting\n"
         "      with #, % or ! are comments, and a block between /* and */ before the header row\n"
         "      is skipped; a first row without any number is the header row of column names.\n";
}

// The options given, by name, each with its value.
using GivenOptions = std::map<std::string_view, std::string>;

// Stores the number of a given option into target; a value that is no number is an error.
std::optional<UsageError> take_number(const GivenOptions& given, std::string_view name, double& target) {
  // An option not given leaves target alone, so the default already stored there survives.
  const auto found = given.find(name);
  if (found == given.end()) return std::nullopt;
  const auto number = read_decimal(found->second);
  if (!number) return UsageError{"option " + std::string(name) + " needs a number, not \"" + found->second + "\""};
  target = *number;
  return std::nullopt;
}

// Leaves target empty when the option is absent, so that callers can tell "no limit given" from a
// limit of 0.
std::optional<UsageError> take_number(const GivenOptions& given, std::string_view name, std::optional<double>& target) {
  double value = 0.0;
  if (auto error = take_number(given, name, value)) return error;
  // value is 0.0 both for an absent option and for a given 0, hence the look into the map.
  if (given.contains(name)) target = value;
  return std::nullopt;
}

std::optional<UsageError> require(const GivenOptions& given, std::string_view name) {
  if (given.contains(name)) return std::nullopt;
  return UsageError{"option " + std::string(name) + " is required"};
}

// The span of the tables: --span K for -K to K, or --span-from and --span-to, either
// of them left at its side of the default span.
std::optional<UsageError> take_span(const GivenOptions& given, TableSpan& span) {
  // Once --span is present neither side option can be, so the reads of --span-from and --span-to
  // further down cannot overwrite what is set here.
  if (given.contains("--span")) {
    for (const std::string_view side : {"--span-from", "--span-to"}) {
      if (given.contains(side))
        return UsageError{"option --span and option " + std::string(side) + " exclude each other"};
    }
    double half = 0.0;
    if (auto error = take_number(given, "--span", half)) return error;
    if (half < 0.0) return UsageError{"--span must not be negative"};
    // Adding 0.0 turns the -0.0 that a half span of 0 would give into plain 0.0.
    span.from_kyr = -half + 0.0;
    span.to_kyr = half;
  }
  if (auto error = take_number(given, "--span-from", span.from_kyr)) return error;
  if (auto error = take_number(given, "--span-to", span.to_kyr)) return error;
  if (auto error = take_number(given, "--step", span.step_kyr)) return error;
  if (span.from_kyr > 0.0) return UsageError{"--span-from must be at or before 0: the tables run from 0 both ways"};
  if (span.to_kyr < 0.0) return UsageError{"--span-to must be at or after 0: the tables run from 0 both ways"};
  // Has to come before the division by the step below.
  if (span.step_kyr <= 0.0) return UsageError{"--step must be greater than 0"};
  // The longer half decides: from -3000 to 500 with step 1 counts as 3000. A span of 1000 with
  // step 0.0005 gives 2000000 and is refused.
  if (std::max(-span.from_kyr, span.to_kyr) / span.step_kyr > max_dates_per_half) {
    return UsageError{"the span / --step gives more than 1000000 dates per table"};
  }
  return std::nullopt;
}

// Fills the options for evaluating a series. Each failed check returns at once, so the order of
// the checks decides which message a user with several mistakes sees.
ParsedCommandLine generator_options(const GivenOptions& given) {
  GeneratorOptions options;
  if (auto error = take_span(given, options.span)) return *error;
  if (auto error = take_number(given, "--solar-constant", options.solar_constant)) return *error;
  if (options.solar_constant <= 0.0) return UsageError{"--solar-constant must be greater than 0"};
  if (given.contains("--solution")) {
    const std::string& name = given.at("--solution");
    options.solution = bundled_solution(name);
    // The name was given but is unknown; the message lists the valid ones.
    if (!options.solution) {
      return UsageError{"--solution: \"" + name + "\" is not a bundled solution; choose " + bundled_solution_names()};
    }
  }
  if (given.contains("--coefficients")) options.coefficients_directory = given.at("--coefficients");
  // At least one source is needed. Both may be given, and then both are passed on.
  if (!options.solution && !options.coefficients_directory) {
    return UsageError{"option --solution (" + bundled_solution_names() + ") or --coefficients DIR is required"};
  }
  if (auto error = require(given, "--out")) return *error;
  options.output_directory = given.at("--out");
  options.force = given.contains("--force");
  return options;
}

// Fills the options for importing a file. Here the span limits are optional and may lie on either
// side of 0, unlike in take_span.
ParsedCommandLine import_options(const GivenOptions& given) {
  ImportOptions options;
  if (auto error = take_number(given, "--span-from", options.span_from_kyr)) return *error;
  if (auto error = take_number(given, "--span-to", options.span_to_kyr)) return *error;
  if (auto error = take_number(given, "--solar-constant", options.solar_constant)) return *error;
  // Both required options are checked before given.at reads them, as at throws on a missing key.
  if (auto error = require(given, "--columns")) return *error;
  if (auto error = require(given, "--out")) return *error;
  try {
    options.columns = parse_column_spec(given.at("--columns"));
  } catch (const std::invalid_argument& error) {
    // parse_column_spec reports by exception, and the text already starts with "--columns: ".
    // Caught here, it becomes a returned error like the others.
    return UsageError{error.what()};
  }
  // Only tested when both limits are given; equal limits pass.
  if (options.span_from_kyr && options.span_to_kyr && *options.span_from_kyr > *options.span_to_kyr) {
    return UsageError{"--span-from must not be after --span-to"};
  }
  if (options.solar_constant <= 0.0) return UsageError{"--solar-constant must be greater than 0"};
  // Needs no check of its own, because checked_options comes here only when --import was given.
  options.input_file = given.at("--import");
  options.output_directory = given.at("--out");
  options.force = given.contains("--force");
  return options;
}

// The options of the command line as CLI11 found them.
std::variant<GivenOptions, InformationRequest, UsageError> given_options(const std::vector<std::string>& arguments) {
  CLI::App app(description(), std::string(program));
  app.footer(std::string(column_spec_help()));
  app.get_formatter()->column_width(24);
  app.set_version_flag("--version", std::string(program) + " " + KERBONIX_VERSION, "Show the version and exit");
  // One slot for each row of option_rules, under the same index. CLI11 keeps references to these
  // slots and to force and writes them while parsing, so they must live until parse_arguments has
  // returned.
  std::optional<std::string> values[std::size(option_rules)];
  bool force = false;
  for (std::size_t i = 0; i < std::size(option_rules); ++i) {
    const OptionRule& rule = option_rules[i];
    // The slot of an option without a value stays empty; such a flag goes to force instead. All
    // flags in the table would share that one variable.
    if (rule.takes_value) {
      app.add_option(std::string(rule.name), values[i], std::string(rule.help))
          ->type_name(std::string(rule.value_name));
    } else {
      app.add_flag(std::string(rule.name), force, std::string(rule.help))
          ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    }
  }
  const cli::ParseOutcome outcome = cli::parse_arguments(app, arguments);
  // Information requests and errors are passed on unchanged; only a successful parse goes on to
  // build the map.
  if (const auto* information = std::get_if<InformationRequest>(&outcome)) return *information;
  if (const auto* error = std::get_if<UsageError>(&outcome)) return *error;
  GivenOptions given;
  for (std::size_t i = 0; i < std::size(option_rules); ++i) {
    // The keys are views of the names in option_rules, which exist for the whole run.
    if (values[i]) given[option_rules[i].name] = *values[i];
  }
  // The subscript alone inserts the key with an empty value; for this option only its presence is
  // looked at.
  if (force) given["--force"];
  return given;
}

// Without --import, --columns gives "option --columns needs --import"; with it, --step gives
// "option --step is not used with --import". The first offending row of the table is reported.
ParsedCommandLine checked_options(const GivenOptions& given) {
  const Mode mode = given.contains("--import") ? Mode::import : Mode::generate;
  for (const OptionRule& rule : option_rules) {
    if (rule.mode == Mode::either || rule.mode == mode || !given.contains(rule.name)) continue;
    return UsageError{"option " + std::string(rule.name) +
                      (mode == Mode::import ? " is not used with --import" : " needs --import")};
  }
  return mode == Mode::import ? import_options(given) : generator_options(given);
}

}  // namespace

// given_options runs first, and its result goes on together with checked_options, the function for
// the second stage.
ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments) {
  return cli::checked_command_line<ParsedCommandLine>(given_options(arguments), checked_options, program);
}

}  // namespace kerbonix::tables
