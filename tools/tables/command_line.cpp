// Options are "--name value" pairs; --coefficients and --out are required, the
// span and step default to 1000 and 1 thousand years.
#include "tools/tables/command_line.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace kerbonix::tables {
namespace {

// Larger tables would be hundreds of megabytes; no run needs them.
constexpr double max_dates_per_half = 1'000'000.0;

std::optional<double> parse_finite(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<UsageError> check_grid(const GeneratorOptions& options) {
  if (options.step_kyr <= 0.0) return UsageError{"--step must be greater than 0"};
  if (options.span_kyr < 0.0) return UsageError{"--span must not be negative"};
  if (options.span_kyr / options.step_kyr > max_dates_per_half) {
    return UsageError{"--span / --step gives more than 1000000 dates per table"};
  }
  return std::nullopt;
}

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments) {
  GeneratorOptions options;
  bool have_coefficients = false;
  bool have_output = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--help" || name == "-h") return HelpRequest{};
    const bool takes_path = name == "--coefficients" || name == "--out";
    const bool takes_number = name == "--span" || name == "--step";
    if (!takes_path && !takes_number) return UsageError{"unknown option \"" + name + "\""};
    if (i + 1 == arguments.size()) return UsageError{"option " + name + " needs a value"};
    const std::string& value = arguments[++i];
    if (name == "--coefficients") {
      options.coefficients_directory = value;
      have_coefficients = true;
    } else if (name == "--out") {
      options.output_directory = value;
      have_output = true;
    } else {
      const auto number = parse_finite(value);
      if (!number) return UsageError{"option " + name + " needs a number, not \"" + value + "\""};
      (name == "--span" ? options.span_kyr : options.step_kyr) = *number;
    }
  }
  if (!have_coefficients) return UsageError{"option --coefficients is required"};
  if (!have_output) return UsageError{"option --out is required"};
  if (auto error = check_grid(options)) return *error;
  return options;
}

std::string usage_text() {
  return "Usage: Kerbonix-tables --coefficients DIR --out DIR [--span KYR] [--step KYR]\n"
         "Writes elements-neg.dat, precession-neg.dat, elements-pos.dat and precession-pos.dat\n"
         "into the existing directory given by --out, from the series coefficients in the CSV\n"
         "files of the --coefficients directory.\n"
         "  --span KYR  dates from -KYR to 0 and from 0 to +KYR thousand years (default 1000)\n"
         "  --step KYR  spacing of the dates in thousand years, greater than 0 (default 1)\n";
}

}  // namespace kerbonix::tables
