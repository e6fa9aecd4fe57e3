// Kerbonix-tables: writes the four orbital tables that the insolation program
// reads, from the coefficients of the orbital series or from the columns of
// another solution.
#include <exception>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "series/series_coefficients.h"
#include "tables/command_line.h"
#include "tables/import_tables.h"
#include "tables/table_output.h"
#include "tables/table_text.h"

namespace {

constexpr int usage_status = 2;
constexpr int failure_status = 1;

void generate(const kerbonix::tables::GeneratorOptions& options) {
  using namespace kerbonix::tables;
  const kerbonix::SeriesCoefficients coefficients = kerbonix::read_series_coefficients(options.coefficients_directory);
  write_files(options.output_directory, build_table_texts(coefficients, options.span_kyr, options.step_kyr));
}

void import(const kerbonix::tables::ImportOptions& options) {
  const kerbonix::tables::ImportSummary summary = kerbonix::tables::import_tables(options);
  if (!summary.gap_warning.empty()) std::cerr << "Kerbonix-tables: warning: " << summary.gap_warning << '\n';
  std::cout << "Kerbonix-tables: " << summary.date_count << " dates imported into " << options.output_directory.string()
            << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kerbonix::tables;
  const ParsedCommandLine parsed = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (std::holds_alternative<HelpRequest>(parsed)) {
    std::cout << usage_text();
    return 0;
  }
  if (std::holds_alternative<VersionRequest>(parsed)) {
    std::cout << "Kerbonix-tables " KERBONIX_VERSION "\n";
    return 0;
  }
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    std::cerr << "Kerbonix-tables: " << error->message << '\n' << usage_text();
    return usage_status;
  }
  try {
    if (const auto* options = std::get_if<GeneratorOptions>(&parsed)) generate(*options);
    else import(std::get<ImportOptions>(parsed));
  } catch (const std::exception& error) {
    std::cerr << "Kerbonix-tables: " << error.what() << '\n';
    return failure_status;
  }
  return 0;
}
