// Importing another orbital solution: its columns file read and checked, then the
// four tables and a Kerbonix.par that names them written together into one directory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tables/command_line.h"
#include "tables/table_output.h"

namespace kerbonix::tables {

struct ImportSummary {
  std::size_t date_count = 0;
  std::vector<std::string> warnings;  // a gap in the dates, values that look mistaken
  std::string report;                 // "N dates from A to B thousand years after 1950 imported into DIR"
};

// Imports into the directory of options.output_directory, opened by the caller. Throws
// std::runtime_error with a message naming the file (and line) at fault; nothing is
// written then.
ImportSummary import_tables(const ImportOptions& options, const TableDirectory& directory);

}  // namespace kerbonix::tables
