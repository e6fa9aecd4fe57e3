// Reading a whole input file, with the failures the plotter reports.
#pragma once

#include <filesystem>
#include <string>

namespace kerbonix::plot {

// The bytes of the file; throws PlotError naming it when it cannot be read.
std::string read_file_bytes(const std::filesystem::path& path);

}  // namespace kerbonix::plot
