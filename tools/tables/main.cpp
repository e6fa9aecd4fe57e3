// Kerbonix-tables: writes the four orbital tables that the insolation program
// reads, from the coefficients of the orbital series or from the columns of
// another solution.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/one_line.h"
#include "cli/early_status.h"
#include "files/interrupt_cleanup.h"
#include "tables/command_line.h"
#include "tables/generate_tables.h"
#include "tables/import_tables.h"

namespace {

// Runs one command line from its parsing to its exit status. main returns early for an outcome
// that needs no run and otherwise sends the options to generate or import. Each of these opens the
// output directory first and holds it until it returns, messages included. Warnings and errors go
// to standard error through report, while the summary of an import goes to standard output.
constexpr int usage_status = 2;
constexpr int failure_status = 1;

void report(const std::string& message) { std::cerr << kerbonix::cli::program_message("Kerbonix-tables", message); }

void generate(const kerbonix::tables::GeneratorOptions& options) {
  const kerbonix::tables::TableDirectory directory(options.output_directory);
  for (const std::string& warning : kerbonix::tables::generate_tables(options, directory))
    report("warning: " + warning);
}

void import(const kerbonix::tables::ImportOptions& options) {
  const kerbonix::tables::TableDirectory directory(options.output_directory);
  const kerbonix::tables::ImportSummary summary = kerbonix::tables::import_tables(options, directory);
  for (const std::string& warning : summary.warnings) report("warning: " + warning);
  std::cout << kerbonix::cli::program_message("Kerbonix-tables", summary.report);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kerbonix::tables;
  // This comes before any output directory is opened, so that an interrupted run is covered from
  // its first file on.
  kerbonix::files::remove_unfinished_files_on_signals();
  const ParsedCommandLine parsed = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  // The std::get below relies on this return: past it, parsed must hold one of the two option
  // types.
  if (const auto status = kerbonix::cli::early_status(parsed, report, failure_status, usage_status)) return *status;
  try {
    if (const auto* options = std::get_if<GeneratorOptions>(&parsed)) generate(*options);
    else import(std::get<ImportOptions>(parsed));
  } catch (const std::exception& error) {
    // Errors from opening the directory, reading and writing all end here, as one message and
    // status 1.
    report(error.what());
    return failure_status;
  }
  return 0;
}
