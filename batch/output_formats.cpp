/*
 * Lists the output formats in one table and finds a row by name or by file extension. A run picks
 * its row first and opens the writer through the row's function later, on a target that holds the
 * grid, the quantity and the file.
 */
#include "batch/output_formats.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "batch/csv_writer.h"
#include "batch/netcdf_writer.h"

namespace kerbonix::batch {

namespace {

std::unique_ptr<ResultWriter> open_csv(const WriterTarget& target) {
  // Without a file the rows go to standard output, which is not the writer's own.
  const bool own_new_file = target.file && target.file->replaces_by_rename();
  return std::make_unique<CsvWriter>(
      target.grid, target.quantity, target.file ? target.file->descriptor() : STDOUT_FILENO, target.name, own_new_file);
}

// The library creates and writes the file by its name.
std::unique_ptr<ResultWriter> open_netcdf(const WriterTarget& target) {
  std::unique_ptr<ResultWriter> writer;
  // The path is known only inside the callback. target.file has to be set here, so the row's
  // needs_file flag makes check_output refuse a run without -o.
  target.file->create_by_name([&](const std::string& path) {
    writer = std::make_unique<NetcdfWriter>(path, target.name, target.grid, target.quantity, target.storage_box,
                                            target.attributes, target.storage);
  });
  return writer;
}

// The first row is the default when neither --format nor an extension decides.
constexpr OutputFormat formats[] = {
    {"csv", ".csv", false, false, files::OutputFile::Access::descriptor, open_csv},
    {"netcdf", ".nc", true, true, files::OutputFile::Access::name, open_netcdf},
};

}  // namespace

std::span<const OutputFormat> all_output_formats() { return formats; }

const OutputFormat* output_format_named(std::string_view name) {
  for (const OutputFormat& format : formats) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

const OutputFormat* output_format_of_extension(std::string_view extension) {
  // Only the given letter is lowered, so ".NC" finds ".nc" and the table's extensions must stay in
  // lower case.
  const auto same_letter = [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; };
  for (const OutputFormat& format : formats) {
    if (std::equal(extension.begin(), extension.end(), format.extension.begin(), format.extension.end(), same_letter))
      return &format;
  }
  return nullptr;
}

}  // namespace kerbonix::batch
