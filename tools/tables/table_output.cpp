// Temporary files are named after their table with a ".partial" suffix and are
// removed again when any write fails.
#include "tables/table_output.h"

#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace kerbonix::tables {
namespace {

std::filesystem::path partial_path(const std::filesystem::path& final_path) {
  std::filesystem::path path = final_path;
  path += ".partial";
  return path;
}

void remove_quietly(const std::vector<std::filesystem::path>& paths) {
  for (const auto& path : paths) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
}

bool write_text(const std::filesystem::path& path, const std::string& text) {
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream.write(text.data(), static_cast<std::streamsize>(text.size()));
  stream.close();
  return !stream.fail();
}

}  // namespace

void write_files(const std::filesystem::path& directory, std::span<const TableFile> files) {
  std::error_code error;
  if (!std::filesystem::is_directory(directory, error)) {
    throw std::runtime_error(directory.string() + ": not an existing directory");
  }
  for (const TableFile& table : files) {
    if (std::filesystem::is_directory(directory / table.name, error)) {
      throw std::runtime_error((directory / table.name).string() + ": is a directory, not a file");
    }
  }
  std::vector<std::filesystem::path> written;
  for (const TableFile& table : files) {
    const auto path = partial_path(directory / table.name);
    written.push_back(path);
    if (!write_text(path, table.text)) {
      remove_quietly(written);
      throw std::runtime_error(path.string() + ": cannot be written");
    }
  }
  for (const TableFile& table : files) {
    const auto final_path = directory / table.name;
    std::filesystem::rename(partial_path(final_path), final_path, error);
    if (error) {
      remove_quietly(written);
      throw std::runtime_error(final_path.string() + ": cannot be replaced: " + error.message());
    }
  }
}

}  // namespace kerbonix::tables
