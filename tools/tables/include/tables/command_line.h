// The options of the table generator and of the import of another solution, and
// their parsing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line_outcome.h"
#include "series/bundled_solutions.h"
#include "tables/column_spec.h"
#include "tables/table_text.h"

namespace kerbonix::tables {

// The series come from a bundled solution, from a folder of coefficients, or from the
// folder of coefficients of the solution named, which gives its span then.
struct GeneratorOptions {
  const BundledSolution* solution = nullptr;
  std::optional<std::filesystem::path> coefficients_directory;
  std::filesystem::path output_directory;
  TableSpan span;
  double solar_constant = 1365.0;
  bool force = false;  // replace a parameter file or table already in the directory
};

struct ImportOptions {
  std::filesystem::path input_file;
  ColumnSpec columns;
  std::filesystem::path output_directory;
  std::optional<double> span_from_kyr;  // the dates kept, in thousands of years after 1950
  std::optional<double> span_to_kyr;
  double solar_constant = 1365.0;
  bool force = false;  // replace a parameter file or table already in the directory
};

// What --help or --version prints; a command line that cannot run, in one line that
// ends by pointing to --help.
using cli::InformationRequest;
using cli::UsageError;

using ParsedCommandLine = std::variant<GeneratorOptions, ImportOptions, InformationRequest, UsageError>;

// The arguments after the program name.
ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments);

}  // namespace kerbonix::tables
