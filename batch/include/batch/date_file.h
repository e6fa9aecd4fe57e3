// A file of dates (an age model): one decimal per line, thousands of years after 1950;
// blank lines and lines starting with "#" are skipped, blanks around a date ignored.
#pragma once

#include <filesystem>
#include <vector>

namespace kerbonix::batch {

// Throws BatchError (data) naming the file and line of a fault.
std::vector<double> read_date_file(const std::filesystem::path& path);

}  // namespace kerbonix::batch
