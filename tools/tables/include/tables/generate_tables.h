// The table generator: the four tables of a series over a span of dates and the
// Kerbonix.par that runs the menu programs on them, written together into one directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "series/bundled_solutions.h"
#include "series/orbital_series.h"
#include "tables/command_line.h"
#include "tables/table_output.h"
#include "tables/table_text.h"

namespace kerbonix::tables {

// The four tables and their Kerbonix.par, which runs from the oldest date to 0 at the
// step, as an import writes it; writer names the options that chose the series. The
// dates are summed on every core.
std::vector<TableFile> generated_files(const OrbitalSeries& series, const TableSpan& span, std::string_view writer,
                                       double solar_constant);

// The warning for dates of the span that lie outside the solution's span, or "".
std::string span_warning(const BundledSolution& solution, const TableSpan& span);

// Writes the tables of the options into the directory of options.output_directory,
// opened by the caller, and returns the warnings of the run, one line each. Throws
// std::runtime_error naming the file at fault; nothing is written then.
std::vector<std::string> generate_tables(const GeneratorOptions& options, const TableDirectory& directory);

}  // namespace kerbonix::tables
