// Runs of the batch program for whole-program tests: the built program with its
// arguments in a directory, and the rows of the CSV it writes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/scratch_directory.h"

namespace kerbonix::e2e {

using BatchOutcome = testing::ChildOutcome;

std::string batch_program();

// Runs the batch program in directory; its standard input is empty.
BatchOutcome run_batch(const std::filesystem::path& directory, const std::vector<std::string>& arguments);

// A directory holding the bundled default solution: Kerbonix.par and its four tables.
void copy_default_data(const std::filesystem::path& directory);

// The lines of a text without their LF (which every line must end in), the header first.
std::vector<std::string> lines_of(const std::string& text);

// The comma-separated fields of one line.
std::vector<std::string> fields_of(const std::string& line);

// The fields of each data line of a run that ended with status 0, as doubles; the
// instants of UTC (ISO 8601 text) are left out.
std::vector<std::vector<double>> value_rows(const BatchOutcome& outcome);

// The last field of each data line (all lines after the header), read as doubles.
std::vector<double> last_column(const std::string& csv);

}  // namespace kerbonix::e2e
