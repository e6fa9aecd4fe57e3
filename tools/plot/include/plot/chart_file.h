// Writing the finished chart so that a failure never leaves a partial file.
#pragma once

#include <filesystem>
#include <string_view>

namespace kerbonix::plot {

// Writes the content to a temporary file beside the path, then renames it to
// the path; throws PlotError (and removes the temporary file) on failure.
void write_chart_file(const std::filesystem::path& path, std::string_view content);

}  // namespace kerbonix::plot
