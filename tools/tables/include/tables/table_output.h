// Writing a set of files into a directory so that either every file is replaced or
// none is: each text goes to a temporary file first, renamed once all are written.
#pragma once

#include <filesystem>
#include <span>

#include "tables/table_text.h"

namespace kerbonix::tables {

// Throws std::runtime_error naming the file that could not be written. A failed
// write leaves the files already in the directory untouched and no partial file.
void write_files(const std::filesystem::path& directory, std::span<const TableFile> files);

}  // namespace kerbonix::tables
