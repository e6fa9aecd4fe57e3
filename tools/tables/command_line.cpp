// Options are "--name value" pairs and the flags --force, --help and --version.
// --import chooses the import; without it the series are evaluated, and each
// mode refuses the options of the other.
#include "tables/command_line.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string_view>

#include "decimal/decimal_text.h"

namespace kerbonix::tables {
namespace {

// Larger tables would be hundreds of megabytes; no run needs them.
constexpr double max_dates_per_half = 1'000'000.0;

enum class Mode { either, generate, import };

struct OptionRule {
  std::string_view name;
  bool takes_value;
  Mode mode;
};

constexpr OptionRule option_rules[] = {
    {"--out", true, Mode::either},
    {"--coefficients", true, Mode::generate},
    {"--span", true, Mode::generate},
    {"--step", true, Mode::generate},
    {"--import", true, Mode::import},
    {"--columns", true, Mode::import},
    {"--span-from", true, Mode::import},
    {"--span-to", true, Mode::import},
    {"--solar-constant", true, Mode::import},
    {"--force", false, Mode::import},
};

// The options given, by name, each with its last value.
using GivenOptions = std::map<std::string_view, std::string>;

// Stores the number of a given option into target; a value that is no number is an error.
std::optional<UsageError> take_number(const GivenOptions& given, std::string_view name, double& target) {
  const auto found = given.find(name);
  if (found == given.end()) return std::nullopt;
  const auto number = read_decimal(found->second);
  if (!number) return UsageError{"option " + std::string(name) + " needs a number, not \"" + found->second + "\""};
  target = *number;
  return std::nullopt;
}

std::optional<UsageError> take_number(const GivenOptions& given, std::string_view name, std::optional<double>& target) {
  double value = 0.0;
  if (auto error = take_number(given, name, value)) return error;
  if (given.contains(name)) target = value;
  return std::nullopt;
}

std::optional<UsageError> require(const GivenOptions& given, std::string_view name) {
  if (given.contains(name)) return std::nullopt;
  return UsageError{"option " + std::string(name) + " is required"};
}

std::optional<UsageError> check_grid(const GeneratorOptions& options) {
  if (options.step_kyr <= 0.0) return UsageError{"--step must be greater than 0"};
  if (options.span_kyr < 0.0) return UsageError{"--span must not be negative"};
  if (options.span_kyr / options.step_kyr > max_dates_per_half) {
    return UsageError{"--span / --step gives more than 1000000 dates per table"};
  }
  return std::nullopt;
}

ParsedCommandLine generator_options(const GivenOptions& given) {
  GeneratorOptions options;
  if (auto error = take_number(given, "--span", options.span_kyr)) return *error;
  if (auto error = take_number(given, "--step", options.step_kyr)) return *error;
  if (auto error = require(given, "--coefficients")) return *error;
  if (auto error = require(given, "--out")) return *error;
  options.coefficients_directory = given.at("--coefficients");
  options.output_directory = given.at("--out");
  if (auto error = check_grid(options)) return *error;
  return options;
}

ParsedCommandLine import_options(const GivenOptions& given) {
  ImportOptions options;
  if (auto error = take_number(given, "--span-from", options.span_from_kyr)) return *error;
  if (auto error = take_number(given, "--span-to", options.span_to_kyr)) return *error;
  if (auto error = take_number(given, "--solar-constant", options.solar_constant)) return *error;
  if (auto error = require(given, "--columns")) return *error;
  if (auto error = require(given, "--out")) return *error;
  try {
    options.columns = parse_column_spec(given.at("--columns"));
  } catch (const std::invalid_argument& error) {
    return UsageError{error.what()};
  }
  if (options.span_from_kyr && options.span_to_kyr && *options.span_from_kyr > *options.span_to_kyr) {
    return UsageError{"--span-from must not be after --span-to"};
  }
  if (options.solar_constant <= 0.0) return UsageError{"--solar-constant must be greater than 0"};
  options.input_file = given.at("--import");
  options.output_directory = given.at("--out");
  options.force = given.contains("--force");
  return options;
}

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments) {
  GivenOptions given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--help" || name == "-h") return HelpRequest{};
    if (name == "--version") return VersionRequest{};
    const auto rule = std::find_if(std::begin(option_rules), std::end(option_rules),
                                   [&](const OptionRule& r) { return r.name == name; });
    if (rule == std::end(option_rules)) return UsageError{"unknown option \"" + name + "\""};
    if (!rule->takes_value) {
      given[rule->name];
      continue;
    }
    if (i + 1 == arguments.size()) return UsageError{"option " + name + " needs a value"};
    given[rule->name] = arguments[++i];
  }
  const Mode mode = given.contains("--import") ? Mode::import : Mode::generate;
  for (const OptionRule& rule : option_rules) {
    if (rule.mode == Mode::either || rule.mode == mode || !given.contains(rule.name)) continue;
    return UsageError{"option " + std::string(rule.name) +
                      (mode == Mode::import ? " is not used with --import" : " needs --import")};
  }
  return mode == Mode::import ? import_options(given) : generator_options(given);
}

std::string usage_text() {
  return std::string(
             "Usage: Kerbonix-tables --coefficients DIR --out DIR [--span KYR] [--step KYR]\n"
             "       Kerbonix-tables --import FILE --columns COLUMNS --out DIR [--span-from KYR] [--span-to KYR]\n"
             "                       [--solar-constant W] [--force]\n"
             "       Kerbonix-tables --help | --version\n"
             "Writes elements-neg.dat, precession-neg.dat, elements-pos.dat and precession-pos.dat\n"
             "into the existing directory given by --out.\n"
             "From the series coefficients in the CSV files of the --coefficients directory:\n"
             "  --span KYR  dates from -KYR to 0 and from 0 to +KYR thousand years (default 1000)\n"
             "  --step KYR  spacing of the dates in thousand years, greater than 0 (default 1)\n"
             "From the columns of a text FILE of another solution, with a Kerbonix.par naming them:\n"
             "  the fields separated by blanks, commas or semicolons; lines starting with #, % or !\n"
             "  are comments; a first row without any number is the header row of column names.\n"
             "  --span-from KYR, --span-to KYR  only the dates in this span, in thousand years\n"
             "                  after 1950, negative in the past (default: every date)\n"
             "  --solar-constant W  the solar constant of Kerbonix.par, W/m2 (default 1365)\n"
             "  --force     replace a Kerbonix.par or table that is already in the directory\n") +
         std::string(column_spec_help());
}

}  // namespace kerbonix::tables
