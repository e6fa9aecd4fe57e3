// A directory is refused before the open, which would succeed on it.
#include "plot/read_file_bytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "plot/plot_error.h"

namespace kerbonix::plot {

// Reads in binary mode, so line ends arrive unchanged, and reports a failure to open or read as a
// PlotError that begins with the path. is_directory is given an error_code, so a path it cannot
// examine does not throw there but goes on to the open, which reports the failure.
std::string read_file_bytes(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) throw PlotError(name + ": cannot read: Is a directory");
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw PlotError(name + ": cannot open: " + std::strerror(errno));
  std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  if (stream.bad()) throw PlotError(name + ": cannot read: " + std::strerror(errno));
  return bytes;
}

}  // namespace kerbonix::plot
