// Writing a table set into a directory so that either every file is replaced or
// none is: each text goes to a temporary file first, renamed once all are written.
#pragma once

#include <filesystem>

#include "tools/tables/table_text.h"

namespace kerbonix::tables {

// Throws std::runtime_error naming the file that could not be written. A failed
// write leaves the tables already in the directory untouched and no partial file.
void write_table_set(const std::filesystem::path& directory, const TableSet& tables);

}  // namespace kerbonix::tables
