// A file of dates (an age model): one decimal per line, thousands of years after 1950;
// or a file of instants of UTC, one ISO 8601 instant per line. Blank lines and
// everything after a "#" are skipped, blanks around a value ignored, and a UTF-8
// byte-order mark at the start is passed over.
#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kerbonix::batch {

// Throws BatchError (data) naming the file and line of a fault.
std::vector<double> read_date_file(const std::filesystem::path& path);

// The dates of the lines of a stream, its faults named after `name` as read_date_file
// names them after the file.
std::vector<double> read_dates(std::istream& lines, const std::string& name);

// The instants as seconds since 2000-01-01T00:00:00Z.
std::vector<double> read_instant_file(const std::filesystem::path& path);

// One instant of UTC in ISO 8601 as seconds since 2000-01-01T00:00:00Z; nothing for
// another text.
std::optional<double> read_instant(std::string_view text);

}  // namespace kerbonix::batch
