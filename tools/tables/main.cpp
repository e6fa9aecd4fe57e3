// Kerbonix-tables: writes the four orbital tables that the insolation program
// reads, from the coefficients of the orbital series.
#include <exception>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "solution/series_coefficients.h"
#include "tools/tables/command_line.h"
#include "tools/tables/table_output.h"
#include "tools/tables/table_text.h"

namespace {

constexpr int usage_status = 2;
constexpr int failure_status = 1;

int generate(const kerbonix::tables::GeneratorOptions& options) {
  using namespace kerbonix::tables;
  try {
    const kerbonix::SeriesCoefficients coefficients = kerbonix::read_series_coefficients(options.coefficients_directory);
    write_table_set(options.output_directory, build_table_set(coefficients, options.span_kyr, options.step_kyr));
  } catch (const std::exception& error) {
    std::cerr << "Kerbonix-tables: " << error.what() << '\n';
    return failure_status;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kerbonix::tables;
  const ParsedCommandLine parsed = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (std::holds_alternative<HelpRequest>(parsed)) {
    std::cout << usage_text();
    return 0;
  }
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    std::cerr << "Kerbonix-tables: " << error->message << '\n' << usage_text();
    return usage_status;
  }
  return generate(std::get<GeneratorOptions>(parsed));
}
