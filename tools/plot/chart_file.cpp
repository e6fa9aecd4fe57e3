// The temporary name carries the process id, so two plots writing beside
// each other do not share it.
#include "plot/chart_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "plot/plot_error.h"

namespace kerbonix::plot {

// Writes the chart to a temporary file beside the target and then renames it over the target, so
// that a failed write leaves an existing chart as it was. The same directory keeps the rename
// within one file system.
void write_chart_file(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::path temporary = path;
  temporary += ".tmp" + std::to_string(getpid());
  {
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    if (!stream) throw PlotError(path.string() + ": cannot create: " + std::strerror(errno));
    stream.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes the buffer, so an error such as a full disk shows in the stream state before
    // the rename.
    stream.close();
    if (!stream) {
      // Saved first, because removing the file may change errno.
      const std::string reason = std::strerror(errno);
      std::filesystem::remove(temporary);
      throw PlotError(path.string() + ": cannot write: " + reason);
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary);
    throw PlotError(path.string() + ": cannot write: " + error.message());
  }
}

}  // namespace kerbonix::plot
