// The outputs are checked before the coefficients are read, and those are read whole
// before anything is written.
#include "tables/generate_tables.h"

#include <algorithm>
#include <iterator>
#include <thread>

#include "series/series_coefficients.h"
#include "tables/import_grid.h"

namespace kerbonix::tables {
namespace {

// Computes the tables of an orbital series and their parameter file, then hands them to the
// directory in one write. generate_tables drives the run: it picks the coefficient folder, passes
// the series to generated_files and finally asks span_warning about the dates. The writer text
// built here, such as "--solution X --coefficients", reaches the head of the parameter file and so
// records which options chose the series.
std::string writer_of(const GeneratorOptions& options) {
  std::string writer;
  if (options.solution) writer = "--solution " + std::string(options.solution->name);
  if (options.coefficients_directory) writer += writer.empty() ? "--coefficients" : " --coefficients";
  return writer;
}

}  // namespace

std::vector<TableFile> generated_files(const OrbitalSeries& series, const TableSpan& span, std::string_view writer,
                                       double solar_constant) {
  const WrittenDates dates{.writer = writer,
                           .count = table_date_count(span),
                           .oldest_kyr = oldest_date_kyr(span),
                           .newest_kyr = newest_date_kyr(span)};
  const ImportGrid grid = even_grid(dates.oldest_kyr, dates.newest_kyr, span.step_kyr);
  // hardware_concurrency may return 0 when the number of cores is unknown, so max keeps at least
  // one thread.
  TableTexts tables = build_table_texts(series, span, std::max(1u, std::thread::hardware_concurrency()));
  std::vector<TableFile> files(std::make_move_iterator(tables.begin()), std::make_move_iterator(tables.end()));
  files.push_back({parameter_file_name, parameter_file_text(grid, dates, solar_constant)});
  return files;
}

std::string span_warning(const BundledSolution& solution, const TableSpan& span) {
  // Both ends are inclusive: a span that just reaches the solution's first or last date gives no
  // warning.
  if (oldest_date_kyr(span) >= solution.first_kyr && newest_date_kyr(span) <= solution.last_kyr) return {};
  return std::string(solution.beyond_span);
}

std::vector<std::string> generate_tables(const GeneratorOptions& options, const TableDirectory& directory) {
  // A given folder wins even when a solution is named too. Without one options.solution is
  // dereferenced, so at least one of the two must be set.
  const std::filesystem::path coefficients = options.coefficients_directory
                                                 ? *options.coefficients_directory
                                                 : bundled_coefficient_directory(options.solution->name);
  std::vector<std::filesystem::path> inputs;
  for (const std::string_view name : series_coefficient_file_names) inputs.push_back(coefficients / name);
  std::vector<std::string_view> outputs(table_names.begin(), table_names.end());
  outputs.push_back(parameter_file_name);
  directory.check_outputs(outputs, inputs, options.force);
  const OrbitalSeries series(read_series_coefficients(coefficients));
  directory.write(generated_files(series, options.span, writer_of(options), options.solar_constant));
  std::vector<std::string> warnings;
  // A folder on its own carries no span to compare with, so only a named solution can give a
  // warning.
  if (options.solution) {
    if (std::string warning = span_warning(*options.solution, options.span); !warning.empty()) {
      warnings.push_back(std::move(warning));
    }
  }
  return warnings;
}

}  // namespace kerbonix::tables
